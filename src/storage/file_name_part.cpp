/*
 * Cuts a path down to its last component and remembers it.
 */
#include "file_name_part.h"

#include <QFileInfo>

QString FileNamePart::fileNameOf(const QString& path) {
    text_ = QFileInfo(path).fileName();
    return text_;
}
