#pragma once

class QUrl;

// Hands a document to the desktop's viewer; tests record the call instead.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // False when no viewer took the document.
    virtual bool openDocument(const QUrl& url) = 0;
};
