#pragma once

#include <QHash>
#include <QLabel>
#include <QStaticText>

// The skin window's clock. Its text changes every second, so laying the text out anew
// for each paint would be most of an idle second's work: the few characters a clock
// uses are laid out once and then only placed.
class SkinClockLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QStaticText& glyph(QChar character);

    QHash<QChar, QStaticText> glyphs_;
};
