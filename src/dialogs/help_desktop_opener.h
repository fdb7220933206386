// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "help_document_opener.h"

// Opens documents with the desktop's default application: xdg-open on X11 and Wayland
// desktops, whose answer tells whether a viewer took the document; QDesktopServices
// elsewhere.
class DesktopDocumentOpener final : public DocumentOpener {
public:
    void openDocument(const QUrl& url, QObject* context, OnFailure onFailure) override;
};

// Why xdg-open gave up, from its exit code.
QString xdgOpenFailure(int exitCode);
