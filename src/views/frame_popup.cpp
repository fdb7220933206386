// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_popup.h"

#include "frame_popup_layout.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

#include "fonts.h"

namespace {

// Shows a frame's item, time span and memo as three caption and value rows on a pale background.
// showFrame copies the frame and fills the values, then layoutRows measures how many lines each
// value wraps to, has framePopupLayout compute the rows and fits the pop-up's height. Captions are
// measured again when the language changes. A change of font, caption, value or width needs a new
// layoutRows call, since no resize handler does it.
const QColor infoBackground(255, 255, 225);

QString clockText(const ScheduleTime& time) {
    return time.clockForm().formatTime(QLatin1Char(':'), true, true);
}

QString caption(int row) {
    // The macro only marks the literals for translation; tr looks them up at each call. The static
    // table therefore stays valid when the language changes.
    static const char* const texts[3] = {QT_TRANSLATE_NOOP("FramePopup", "Item: "),
                                         QT_TRANSLATE_NOOP("FramePopup", "Time: "),
                                         QT_TRANSLATE_NOOP("FramePopup", "Memo: ")};
    return FramePopup::tr(texts[row]);
}

} // namespace

FramePopup::FramePopup(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("framePopup"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, infoBackground);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFont(fonts::font(QStringLiteral("ＭＳ ゴシック"), 9));
    // The pop-up sits under the pointer's path: it must not take the graph's hover away.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    // Read after setFont, since every row height is counted in lines of this font.
    m_lineHeight = QFontMetrics(font()).height();

    static const char* const names[3] = {"item", "time", "memo"};
    for (int row = 0; row < 3; ++row) {
        m_captions[row] = new QLabel(this);
        m_captions[row]->setObjectName(QStringLiteral("%1Caption").arg(QLatin1String(names[row])));
        m_values[row] = new QLabel(this);
        m_values[row]->setObjectName(QStringLiteral("%1Value").arg(QLatin1String(names[row])));
        m_values[row]->setWordWrap(true);
        m_values[row]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_captions[row]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Three single lines plus 14 is the height framePopupLayout gives for three empty values.
    resize(350, m_lineHeight * 3 + 14);
    setCaptions();
    // showFrame fills the rows but does not make the pop-up visible; that is left to the caller.
    hide();
}

void FramePopup::setCaptions() {
    const QFontMetrics metrics(font());
    m_labelWidth = 0;
    for (int row = 0; row < 3; ++row) {
        m_captions[row]->setText(caption(row));
        m_labelWidth = std::max(m_labelWidth, metrics.horizontalAdvance(caption(row)));
    }
    layoutRows();
}

void FramePopup::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setCaptions();
    QFrame::changeEvent(event);
}

QString FramePopup::valueText(int row) const {
    return row >= 0 && row < 3 ? m_values[row]->text() : QString();
}

void FramePopup::setWidth(int width) {
    resize(width, height());
    // A new width changes where the values wrap, so the line counts and the height must be worked
    // out again.
    layoutRows();
}

void FramePopup::showFrame(const ScheduleFrame* frame) {
    if (frame)
        m_frame = *frame;
    else
        m_frame.reset();
    const bool empty = !frame || !frame->isUsed();
    const QString separator = tr(" ~ ");
    m_values[0]->setText(empty ? QString() : frame->name());
    m_values[1]->setText(empty ? QString()
                               : clockText(frame->start()) + separator + clockText(frame->end()));
    m_values[2]->setText(empty ? QString() : frame->memo());
    layoutRows();
}

void FramePopup::layoutRows() {
    const int valueLeft = m_labelWidth + 6;
    // At least 1 pixel, so a pop-up narrower than its captions still gives the measurement below a
    // positive width.
    const int valueWidth = std::max(width() - m_labelWidth - 10, 1);
    const QFontMetrics metrics(font());
    int lines[3];
    for (int row = 0; row < 3; ++row) {
        const QString text = m_values[row]->text();
        if (text.isEmpty()) {
            lines[row] = 0;
            continue;
        }
        // The very tall rectangle leaves only the width to decide how the text wraps.
        const QRect bounds = metrics.boundingRect(QRect(0, 0, valueWidth, 1 << 20),
                                                  Qt::TextWordWrap | Qt::AlignLeft, text);
        // Rounds up to whole lines: bounds 25 high with a line height of 12 give (25 + 11) / 12 =
        // 3.
        lines[row] = (bounds.height() + m_lineHeight - 1) / m_lineHeight;
    }
    const FramePopupLayout layout = framePopupLayout(lines, m_lineHeight);
    for (int row = 0; row < 3; ++row) {
        m_captions[row]->setGeometry(4, layout.rowTop[row], m_labelWidth, m_lineHeight);
        m_values[row]->setGeometry(valueLeft, layout.rowTop[row], valueWidth,
                                   layout.valueHeight[row]);
    }
    resize(width(), layout.height);
}
