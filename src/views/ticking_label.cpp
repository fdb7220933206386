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

// Draws a short, often changing text character by character, so that a change repaints as little
// as possible. Each character is measured and prepared once per font and kept in a glyph cache;
// the advances of the shown text are kept too. setText compares advances to choose between a full
// and a partial repaint, while painting and characterRect find places from the same advances and
// textOrigin, so they agree. A font change empties both caches, and they refill on demand.
qreal sum(const QList<qreal>& advances) {
    return std::accumulate(advances.begin(), advances.end(), qreal(0));
}

// A glyph drawn at a fractional place may land up to half a pixel off it.
constexpr qreal kInkMargin = 0.5;
// Where a frameless QLineEdit puts its text: 2 px in from the left, centred between
// margins of 1 px.
constexpr int kFieldTextLeft = 2;
constexpr int kFieldVerticalMargin = 1;

} // namespace

// A field takes the palette's Base and Text roles; paintEvent picks its pen through the foreground
// role.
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
    // Fetched while m_text is still the old text, since a missing list is built from m_text.
    const QList<qreal>& advances = shownAdvances();
    bool samePlaces = text.size() == m_text.size();
    for (qsizetype i = 0; samePlaces && i < text.size(); ++i)
        samePlaces = glyph(text.at(i)).advance == advances.at(i);
    if (!samePlaces) {
        // The characters move: the whole text again.
        m_shownAdvances = advancesOf(text);
        update();
    } else {
        // The same places: the ink of each changed character, old and new.
        QRectF changed;
        qreal x = textOrigin(sum(advances)).x();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) != m_text.at(i)) {
                // Both glyphs are in the cache by now, the old one from the shown advances and the
                // new one from the comparison above, so the second lookup inserts nothing while
                // the first reference is held.
                const Glyph& old = glyph(m_text.at(i));
                const Glyph& shown = glyph(text.at(i));
                const qreal left = x + qMin(old.inkLeft, shown.inkLeft) - kInkMargin;
                const qreal right = x + qMax(old.inkRight, shown.inkRight) + kInkMargin;
                // The areas are joined into one rectangle. From 12:58 to 12:59 only the last digit
                // is repainted; from 12:59 to 13:00, with digits of equal width, it reaches from
                // the second digit to the end, colon included.
                changed |= QRectF(left, 0, right - left, height());
            }
            x += advances.at(i);
        }
        update(changed.toAlignedRect());
    }
    const QString before = m_text;
    // Set before the announcement, so that whoever reads the text in response gets the new one.
    m_text = text;
    announceChange(before);
}

void TickingLabel::setPlacement(Placement placement) {
    if (placement == m_placement)
        return;
    m_placement = placement;
    update();
}

QSize TickingLabel::sizeHint() const {
    // Rounded up, because a fractional width cut short would clip the last character.
    return QSize(qCeil(sum(shownAdvances())), fontMetrics().height());
}

QRect TickingLabel::characterRect(int offset) const {
    if (offset < 0 || offset >= m_text.size())
        return {};
    const QList<qreal>& advances = shownAdvances();
    const QPointF origin = textOrigin(sum(advances));
    const qreal left = origin.x() + sum(advances.first(offset));
    // Rounded outwards to whole pixels: with advances of 7.5 from x = 0, character 2 covers 15 to
    // 22.5 and gets x 15, width 8.
    return QRectF(left, 0, advances.at(offset), height()).toAlignedRect();
}

const TickingLabel::Glyph& TickingLabel::glyph(QChar character) const {
    auto found = m_glyphs.constFind(character);
    if (found == m_glyphs.constEnd()) {
        Glyph made;
        made.text = QStaticText(QString(character));
        made.text.setTextFormat(Qt::PlainText);
        made.text.prepare(QTransform(), font());
        // Measured on the same static text that is painted. The ink bounds are kept apart, since
        // ink may start before the origin or pass the advance.
        made.advance = made.text.size().width();
        const QRectF ink = QFontMetricsF(font()).boundingRect(character);
        made.inkLeft = ink.left();
        made.inkRight = ink.right();
        found = m_glyphs.insert(character, made);
    }
    return *found;
}

const QList<qreal>& TickingLabel::shownAdvances() const {
    if (!m_shownAdvances)
        m_shownAdvances = advancesOf(m_text);
    return *m_shownAdvances;
}

QList<qreal> TickingLabel::advancesOf(const QString& text) const {
    QList<qreal> advances;
    advances.reserve(text.size());
    for (QChar character : text)
        advances.append(glyph(character).advance);
    return advances;
}

QPointF TickingLabel::textOrigin(qreal textWidth) const {
    const int fontHeight = fontMetrics().height();
    if (m_kind == Kind::ReadOnlyField) {
        const int lineHeight = height() - 2 * kFieldVerticalMargin;
        // A field ignores both the placement and the text width. At height 24 with a 15 px font, y
        // is 1 + (22 - 15 + 1) / 2 = 5, where a label would get 4.5.
        return QPointF(kFieldTextLeft, kFieldVerticalMargin + (lineHeight - fontHeight + 1) / 2);
    }
    const qreal left = m_placement == Placement::Centred ? (width() - textWidth) / 2 : 0;
    return QPointF(left, (height() - fontHeight) / 2.0);
}

void TickingLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QList<qreal>& advances = shownAdvances();
    const QRect area = event->rect();
    const QPointF origin = textOrigin(sum(advances));
    qreal x = origin.x();
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        // A tick repaints a digit or two; the others would only be clipped away.
        const Glyph& shape = glyph(m_text.at(i));
        // Uses the same ink bounds and margin as setText, so a glyph reaching into the repainted
        // area is drawn again. QRect::right() is the last pixel inside, hence the + 1.
        if (x + shape.inkLeft - kInkMargin < area.right() + 1 &&
            x + shape.inkRight + kInkMargin > area.left())
            painter.drawStaticText(QPointF(x, origin.y()), shape.text);
        // Skipped characters still take up their advance; otherwise the later ones would move
        // left.
        x += advances.at(i);
    }
}

void TickingLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Glyphs and advances must go together, as setText relies on the shown text's glyphs being
        // cached whenever its advances are.
        m_glyphs.clear();
        m_shownAdvances.reset();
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
        // Reported as a replacement of the whole text from position 0, even if a single digit
        // changed.
        QAccessibleTextUpdateEvent event(this, 0, before, m_text);
        QAccessible::updateAccessibility(&event);
    }
}
