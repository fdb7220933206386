/*
 * Keeps and answers what follows a path's last slash.
 */
#include "j_file_name.h"

#include <QFileInfo>

QString JFileName::fileNameOf(const QString& path) {
    text_ = QFileInfo(path).fileName();
    return text_;
}
