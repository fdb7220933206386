// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_icon.h"

#include <QString>

#include <array>

namespace program_icon {

namespace {

// Must stay in ascending order: pixmap() takes the first size that is large enough and treats the
// last as the largest.
constexpr std::array renderedSizes{16, 32, 48, 256};

QString resourcePath(int size) {
    return QStringLiteral(":/icons/tidemark-%1.png").arg(size);
}

} // namespace

QIcon icon() {
    QIcon result;
    for (int size : renderedSizes)
        result.addFile(resourcePath(size), QSize(size, size));
    return result;
}

QPixmap pixmap(int size) {
    for (int rendered : renderedSizes) {
        // A request for 24 stops at 32 and is scaled down; 48 is returned unscaled.
        if (rendered >= size) {
            const QPixmap image(resourcePath(rendered));
            return rendered == size
                       ? image
                       : image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    }
    // Only sizes above 256 get here, so this enlarges.
    return QPixmap(resourcePath(renderedSizes.back()))
        .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace program_icon
