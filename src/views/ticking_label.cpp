// SPDX-License-Identifier: GPL-3.0-or-later
#include "ticking_label.h"

#include "ticking_label_accessible.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <numeric>

namespace {

qreal sum(const QList<qreal>& advances) {
    return std::accumulate(advances.begin(), advances.end(), qreal(0));
}

// Anti-aliased glyphs reach a little beyond their advance.
constexpr int kGlyphOverhang = 2;
// Where a frameless QLineEdit puts its text: 2 px in from the left, centred between
// margins of 1 px.
constexpr int kFieldTextLeft = 2;
constexpr int kFieldVerticalMargin = 1;

} // namespace

TickingLabel::TickingLabel(Kind kind, const QString& text, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_text(text) {
    installTickingLabelAccessibility();
    if (kind == Kind::ReadOnlyField) {
        setBackgroundRole(QPalette::Base);
        setForegroundRole(QPalette::Text);
    }
}

void TickingLabel::setText(const QString& text) {
    if (text == m_text)
        return;
    const QList<qreal> beforeAdvances = advancesOf(m_text);
    const QList<qreal> afterAdvances = advancesOf(text);
    const ClockTextSpan span =
        changedClockSpan(m_text, beforeAdvances, text, afterAdvances, width(), m_placement);
    const QString before = m_text;
    m_text = text;
    if (beforeAdvances != afterAdvances) {
        // The characters move: the whole text again.
        update();
    } else if (span.right > span.left) {
        const qreal fieldIndent = m_kind == Kind::ReadOnlyField ? kFieldTextLeft : 0;
        update(QRectF(span.left + fieldIndent, 0, span.right - span.left, height())
                   .toAlignedRect()
                   .adjusted(-kGlyphOverhang, 0, kGlyphOverhang, 0));
    }
    announceChange(before);
}

void TickingLabel::setPlacement(TextPlacement placement) {
    if (placement == m_placement)
        return;
    m_placement = placement;
    update();
}

QSize TickingLabel::sizeHint() const {
    return QSize(qCeil(sum(advancesOf(m_text))), fontMetrics().height());
}

QRect TickingLabel::characterRect(int offset) const {
    if (offset < 0 || offset >= m_text.size())
        return {};
    const QList<qreal> advances = advancesOf(m_text);
    const QPointF origin = textOrigin(sum(advances));
    const qreal left = origin.x() + sum(advances.first(offset));
    return QRectF(left, 0, advances.at(offset), height()).toAlignedRect();
}

const QStaticText& TickingLabel::glyph(QChar character) const {
    auto found = m_glyphs.find(character);
    if (found == m_glyphs.end()) {
        QStaticText text{QString(character)};
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font());
        found = m_glyphs.insert(character, text);
    }
    return *found;
}

QList<qreal> TickingLabel::advancesOf(const QString& text) const {
    QList<qreal> advances;
    advances.reserve(text.size());
    for (QChar character : text)
        advances.append(glyph(character).size().width());
    return advances;
}

QPointF TickingLabel::textOrigin(qreal textWidth) const {
    const int fontHeight = fontMetrics().height();
    if (m_kind == Kind::ReadOnlyField) {
        const int lineHeight = height() - 2 * kFieldVerticalMargin;
        return QPointF(kFieldTextLeft, kFieldVerticalMargin + (lineHeight - fontHeight + 1) / 2);
    }
    const qreal left = m_placement == TextPlacement::Centred ? (width() - textWidth) / 2 : 0;
    return QPointF(left, (height() - fontHeight) / 2.0);
}

void TickingLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QList<qreal> advances = advancesOf(m_text);
    const QRect area = event->rect();
    const QPointF origin = textOrigin(sum(advances));
    qreal x = origin.x();
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        // A tick repaints a digit or two; the others would only be clipped away.
        if (x - kGlyphOverhang < area.right() + 1 &&
            x + advances.at(i) + kGlyphOverhang > area.left())
            painter.drawStaticText(QPointF(x, origin.y()), glyph(m_text.at(i)));
        x += advances.at(i);
    }
}

void TickingLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_glyphs.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void TickingLabel::announceChange(const QString& before) {
    if (!QAccessible::isActive())
        return;
    // What the Qt control says on a new text: a label's name changes (unless it was given
    // one), a line edit's text is replaced.
    if (m_kind == Kind::Label) {
        if (accessibleName().isEmpty()) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    } else {
        QAccessibleTextUpdateEvent event(this, 0, before, m_text);
        QAccessible::updateAccessibility(&event);
    }
}
