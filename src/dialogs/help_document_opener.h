// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QObject;
class QUrl;

// Hands a document to the desktop's viewer; tests script the answer instead.
class DocumentOpener {
public:
    // Why no viewer showed the document, in a few words.
    using OnFailure = std::function<void(const QString& reason)>;

    virtual ~DocumentOpener() = default;
    // A failure is reported through onFailure, at once or once the desktop has answered,
    // and never after `context` is gone.
    virtual void openDocument(const QUrl& url, QObject* context, OnFailure onFailure) = 0;
};
