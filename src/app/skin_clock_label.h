// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QStaticText>
#include <QWidget>

// The skin window's clock. Its text changes every second over the translucent graph, so
// a tick repaints only the characters that changed (usually the last digit), and the few
// characters a clock uses are laid out once and then only placed.
class SkinClockLabel : public QWidget {
public:
    explicit SkinClockLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QStaticText& glyph(QChar character) const;
    QList<qreal> advancesOf(const QString& text) const;

    QString text_;
    mutable QHash<QChar, QStaticText> glyphs_;
};
