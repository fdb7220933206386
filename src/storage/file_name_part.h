// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name and extension of a path, without its folders.
class FileNamePart {
public:
    // Keeps the file name of `path` and answers it.
    QString fileNameOf(const QString& path);
    QString text() const { return text_; }

private:
    QString text_;
};
