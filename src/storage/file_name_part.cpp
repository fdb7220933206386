// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name_part.h"

#include <QFileInfo>

// Cuts the folders off a path and keeps the name for text().
QString FileNamePart::fileNameOf(const QString& path) {
    text_ = QFileInfo(path).fileName();
    return text_;
}
