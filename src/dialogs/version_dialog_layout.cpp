// SPDX-License-Identifier: GPL-3.0-or-later
#include "version_dialog_layout.h"

#include <algorithm>

namespace {

QRect centred(int top, QSize size) {
    // A text wider than the box is limited to 300 pixels and starts at the left edge, never at a
    // negative position.
    const int width = std::min(size.width(), versionDialogWidth);
    return QRect((versionDialogWidth - width) / 2, top, width, size.height());
}

} // namespace

VersionDialogLayout layoutVersionDialog(int productFontHeight, bool hasProductName,
                                        const QList<QSize>& lines, int okButtonHeight) {
    VersionDialogLayout layout;
    layout.icon = QRect(10, 5, 32, 32);
    int top = (productFontHeight + 26) / 2 + 5;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QSize size = lines[i];
        if (i == 0 && hasProductName)
            size.setHeight(6 - productFontHeight);
        layout.lines.append(centred(top, size));
        // bottom() is the last row inside the rectangle, so the first + 1 steps past it and the
        // second leaves a gap. A line at 7 with height 27 ends at 33, and the next starts at 35.
        top = layout.lines.last().bottom() + 1 + 1;
    }
    // The button sits 2 pixels below the last line (or where the first would be).
    const int buttonTop = layout.lines.isEmpty() ? top : layout.lines.last().bottom() + 1 + 2;
    layout.okButton = centred(buttonTop, QSize(versionDialogWidth / 3, okButtonHeight));
    layout.client = QSize(versionDialogWidth, layout.okButton.bottom() + 1 + 8);
    return layout;
}
