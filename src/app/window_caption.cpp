// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_caption.h"

#include <QFileInfo>

QString windowCaption(const QString& title, const QString& filePath) {
    const QString program = QStringLiteral("Tidemark");
    if (filePath.isEmpty())
        return program + QStringLiteral("[*]");
    // Qt reads the first "[*]" of a caption as the modified mark; doubled, it is shown as text.
    const QString fileName =
        QFileInfo(filePath).fileName().replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    const QString dash = QStringLiteral(" \u2014 ");
    QString caption;
    if (!title.isEmpty())
        caption = QString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) + dash;
    return caption + fileName + QStringLiteral("[*]") + dash + program;
}
