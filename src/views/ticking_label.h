// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QStaticText>
#include <QWidget>

#include <optional>

// A one-line text that changes a character or two at a time, every second (a clock, a
// countdown). The few characters it uses are laid out once and then only placed, and a new
// text repaints only the characters that changed, so a tick neither shapes the text nor
// repaints and flushes the whole label.
//
// It looks and reads as the Qt control it stands for: a Label draws like a QLabel (from its
// left, or centred) and reads as one, its name being its text; a ReadOnlyField draws like a
// frameless read-only QLineEdit (Base and Text colours) and reads as one, named by its buddy
// label, its text being its value.
class TickingLabel : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Label, ReadOnlyField };
    enum class Placement { Left, Centred };

    explicit TickingLabel(Kind kind, const QString& text = QString(), QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }
    void setText(const QString& text);
    // Labels only: from the left (the default) or centred.
    void setPlacement(Placement placement);
    // The text's advance and the font's height, as a QLabel sizes itself.
    QSize sizeHint() const override;
    // Where the character at offset is drawn, in the label's coordinates; empty past the text.
    QRect characterRect(int offset) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A character laid out once, with how far its ink reaches from its pen position.
    struct Glyph {
        QStaticText text;
        qreal advance = 0;
        qreal inkLeft = 0;
        qreal inkRight = 0;
    };
    const Glyph& glyph(QChar character) const;
    QList<qreal> advancesOf(const QString& text) const;
    // The shown text's advances, laid out when first needed (a hidden clock loads no font).
    const QList<qreal>& shownAdvances() const;
    QPointF textOrigin(qreal textWidth) const;
    void announceChange(const QString& before);

    Kind m_kind;
    Placement m_placement = Placement::Left;
    QString m_text;
    mutable QHash<QChar, Glyph> m_glyphs;
    mutable std::optional<QList<qreal>> m_shownAdvances;
};
