// SPDX-License-Identifier: GPL-3.0-or-later
#include "tidemark_file_types.h"

#include <QFileInfo>

// Recognises two suffixes, compared in lower case, and leaves folders and all other files to the
// base class's own naming.
QString TidemarkFileTypes::type(const QFileInfo& info) const {
    if (info.isFile()) {
        const QString suffix = info.suffix().toLower();
        if (suffix == u"dts")
            return tr("Schedule File");
        if (suffix == u"dtw")
            return tr("Week Schedule File");
    }
    return QFileIconProvider::type(info);
}
