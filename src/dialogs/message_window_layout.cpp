// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_window_layout.h"

#include <algorithm>

namespace {
constexpr int kMinWidth = 150;
constexpr int kMaxWidth = 500;
constexpr int kSideRoom = 25;
constexpr int kLabelLeft = 10;
constexpr int kLabelTop = 8;
constexpr int kButtonGap = 10;
// The height rule (label + button + 60) is the outer height: it counts the title bar and
// the borders, about 34 pixels, and leaves this much under the button.
constexpr int kBottomMargin = 8;

int windowWidthFor(int textWidth) {
    // A short text gets the minimum width, but never a label narrower than the text itself
    // (a word between 125 and 150 pixels would otherwise be cut off).
    if (textWidth + kSideRoom <= kMinWidth)
        return kMinWidth;
    return std::min(textWidth + kSideRoom, kMaxWidth);
}
} // namespace

int messageLabelWidth(int textWidth) {
    return windowWidthFor(textWidth) - kSideRoom;
}

MessageWindowLayout fitMessageWindow(int textWidth, int lineHeight, QSize buttonSize,
                                     int wrappedHeight) {
    MessageWindowLayout layout;
    layout.windowWidth = windowWidthFor(textWidth);
    const int labelWidth = layout.windowWidth - kSideRoom;
    const int lines = std::max(1, (textWidth + labelWidth - 1) / labelWidth);
    const int labelHeight = std::max(lineHeight * lines, wrappedHeight);
    layout.label = QRect(kLabelLeft, kLabelTop, labelWidth, labelHeight);
    layout.button =
        QRect((layout.windowWidth - buttonSize.width()) / 2, layout.label.bottom() + 1 + kButtonGap,
              buttonSize.width(), buttonSize.height());
    layout.windowHeight = layout.button.bottom() + 1 + kBottomMargin;
    return layout;
}
