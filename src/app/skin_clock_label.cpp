// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin_clock_label.h"
#include "skin_geometry.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <numeric>

namespace {

// Draws one centred line of text character by character from cached layouts. setText compares the
// advances of the old and new text to find the span to repaint, and paintEvent walks the same kind
// of advances to place the glyphs. Both get them from advancesOf, which fills the glyph cache as
// it measures, so measuring and drawing agree. A font change empties that cache.
qreal sum(const QList<qreal>& advances) {
    return std::accumulate(advances.begin(), advances.end(), qreal(0));
}

// Anti-aliased glyphs reach a little beyond their advance.
constexpr int glyphOverhang = 2;

} // namespace

SkinClockLabel::SkinClockLabel(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text) {}

void SkinClockLabel::setText(const QString& text) {
    if (text == text_)
        return;
    // Both texts are measured here, before text_ is replaced, because the span depends on where
    // the old characters stood.
    const ClockTextSpan span =
        changedClockSpan(text_, advancesOf(text_), text, advancesOf(text), width());
    text_ = text;
    if (span.right > span.left)
        update(QRectF(span.left, 0, span.right - span.left, height())
                   .toAlignedRect()
                   .adjusted(-glyphOverhang, 0, glyphOverhang, 0));
}

QSize SkinClockLabel::sizeHint() const {
    return QSize(qCeil(sum(advancesOf(text_))), fontMetrics().height());
}

// The reference points into glyphs_, so a later insert or clear may invalidate it. The callers
// here use it at once.
const QStaticText& SkinClockLabel::glyph(QChar character) const {
    auto found = glyphs_.find(character);
    if (found == glyphs_.end()) {
        QStaticText text{QString(character)};
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font());
        found = glyphs_.insert(character, text);
    }
    return *found;
}

QList<qreal> SkinClockLabel::advancesOf(const QString& text) const {
    QList<qreal> advances;
    advances.reserve(text.size());
    for (QChar character : text)
        advances.append(glyph(character).size().width());
    return advances;
}

void SkinClockLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QList<qreal> advances = advancesOf(text_);
    const QRect area = event->rect();
    // A widget 100 wide with advances adding up to 80 starts at 10. Text wider than the widget
    // gives a negative start and is cut at both ends.
    qreal x = (width() - sum(advances)) / 2;
    const qreal top = (height() - fontMetrics().height()) / 2.0;
    for (qsizetype i = 0; i < text_.size(); ++i) {
        // A tick repaints a digit or two; the others would only be clipped away.
        if (x - glyphOverhang < area.right() + 1 &&
            x + advances.at(i) + glyphOverhang > area.left())
            painter.drawStaticText(QPointF(x, top), glyph(text_.at(i)));
        x += advances.at(i);
    }
}

void SkinClockLabel::changeEvent(QEvent* event) {
    // The cached layouts were prepared with the former font and would keep its widths, and the
    // size hint depends on the font too.
    if (event->type() == QEvent::FontChange) {
        glyphs_.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}
