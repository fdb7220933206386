#pragma once

#include "help_document_opener.h"

// Opens documents with the desktop's default application (QDesktopServices).
class DesktopDocumentOpener final : public DocumentOpener {
public:
    bool openDocument(const QUrl& url) override;
};
