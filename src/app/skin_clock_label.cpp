#include "skin_clock_label.h"

#include <QEvent>
#include <QPainter>

const QStaticText& SkinClockLabel::glyph(QChar character) {
    auto found = glyphs_.find(character);
    if (found == glyphs_.end()) {
        QStaticText text{QString(character)};
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font());
        found = glyphs_.insert(character, text);
    }
    return *found;
}

void SkinClockLabel::paintEvent(QPaintEvent*) {
    const QString shown = text();
    qreal width = 0;
    for (QChar character : shown)
        width += glyph(character).size().width();
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    qreal x = (this->width() - width) / 2;
    const qreal top = (height() - fontMetrics().height()) / 2.0;
    for (QChar character : shown) {
        const QStaticText& text = glyph(character);
        painter.drawStaticText(QPointF(x, top), text);
        x += text.size().width();
    }
}

void SkinClockLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        glyphs_.clear();
    QLabel::changeEvent(event);
}
