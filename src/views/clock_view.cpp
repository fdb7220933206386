// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_view.h"

#include "clock_texts.h"
#include "fonts.h"
#include "interface_language.h"
#include "ticking_label.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int kClockLeft = 5;

} // namespace

ClockView::ClockView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("clockView"));
    resize(182, 80);

    amPmLabel = new QLabel(QStringLiteral("AM"), this);
    amPmLabel->setObjectName(QStringLiteral("amPmLabel"));
    QFont amPmFont = font();
    amPmFont.setPointSize(12);
    amPmLabel->setFont(amPmFont);
    amPmLabel->move(kClockLeft, 5);
    amPmLabel->adjustSize();

    // It changes every second with seconds shown: only the characters that changed repaint.
    clockLabel = new TickingLabel(TickingLabel::Kind::Label, QString(), this);
    clockLabel->setObjectName(QStringLiteral("clockLabel"));
    clockLabel->setFont(fonts::font(QStringLiteral("Century Gothic"), -28, true));
    clockLabel->move(amPmLabel->x(), amPmLabel->y() + 5);
    // It changes every second with seconds shown: painting its own background (the frame's
    // colour) spares repainting the frames beneath it.
    clockLabel->setAutoFillBackground(true);

    separatorLine = new QFrame(this);
    separatorLine->setObjectName(QStringLiteral("separatorLine"));
    separatorLine->setFrameShape(QFrame::HLine);
    separatorLine->setFrameShadow(QFrame::Sunken);
    separatorLine->setGeometry(4, 50, width() - 8, 3);

    _24H_CheckBox = new QCheckBox(QStringLiteral("  24H"), this);
    _24H_CheckBox->setObjectName(QStringLiteral("_24H_CheckBox"));
    _24H_CheckBox->move(20, 56);
    secondsCheckBox = new QCheckBox(this);
    secondsCheckBox->setObjectName(QStringLiteral("secondsCheckBox"));
    secondsCheckBox->move(100, 56);
    _24H_CheckBox->setChecked(m_use24H);
    secondsCheckBox->setChecked(m_showSeconds);

    connect(_24H_CheckBox, &QCheckBox::clicked, this,
            [this](bool checked) { boxChanged(_24H_CheckBox, checked); });
    connect(secondsCheckBox, &QCheckBox::clicked, this,
            [this](bool checked) { boxChanged(secondsCheckBox, checked); });
    // Enter toggles a box as a click does.
    _24H_CheckBox->installEventFilter(this);
    secondsCheckBox->installEventFilter(this);
    retranslate();
}

void ClockView::retranslate() {
    // "24H" reads the same in every language; "SEC" too, in the languages shipped now.
    secondsCheckBox->setText(tr("  SEC"));
    secondsCheckBox->adjustSize();
    // The 12-hour face follows the language's order.
    m_shownFace = {};
    redraw();
}

void ClockView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void ClockView::setTime(const ScheduleTime& time) {
    if (time == m_time)
        return;
    m_time = time;
    redraw();
}

void ClockView::setUse24H(bool use24H) {
    if (use24H == m_use24H)
        return;
    m_use24H = use24H;
    _24H_CheckBox->setChecked(use24H);
    redraw();
}

void ClockView::setShowSeconds(bool showSeconds) {
    if (showSeconds == m_showSeconds)
        return;
    m_showSeconds = showSeconds;
    secondsCheckBox->setChecked(showSeconds);
    redraw();
}

void ClockView::boxChanged(QCheckBox* box, bool checked) {
    if (box == _24H_CheckBox) {
        // After a click the box already shows the new state; after Enter it does not, and the
        // setter's setChecked() updates it. The handler comes last so that it reads the new
        // option.
        setUse24H(checked);
        if (m_on24HChanged)
            m_on24HChanged();
    } else {
        setShowSeconds(checked);
        if (m_onSecondsChanged)
            m_onSecondsChanged();
    }
}

bool ClockView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* box = qobject_cast<QCheckBox*>(watched);
        if (box != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            boxChanged(box, !box->isChecked());
            // Swallows the key, so the box does not handle the same press again.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ClockView::redraw() {
    const clock_texts::ClockFace face = clock_texts::clockFace(
        m_time, m_use24H, m_showSeconds, clock_texts::twelveHourStyle(uiLanguage()));
    // Without seconds the face changes once a minute: the other ticks leave the labels alone.
    if (face == m_shownFace)
        return;
    ++m_redrawCount;
    amPmLabel->setVisible(face.showAmPm);
    if (face.showAmPm && face.amPm != amPmLabel->text()) {
        amPmLabel->setText(face.amPm);
        amPmLabel->adjustSize();
    }
    fitClockLabel(face.text);
    clockLabel->setText(face.text);
    const int gap = m_showSeconds ? 10 : 30;
    if (face.amPmAfter) {
        // English reads the mark after the time: "4:45 PM".
        clockLabel->move(kClockLeft, clockLabel->y());
        amPmLabel->move(clockLabel->x() + clockLabel->width() + gap / 3, amPmLabel->y());
    } else {
        amPmLabel->move(kClockLeft, amPmLabel->y());
        clockLabel->move(amPmLabel->x() + amPmLabel->width() + gap, clockLabel->y());
    }
    m_shownFace = face;
}

void ClockView::fitClockLabel(const QString& text) {
    // Measuring the label every second costs more than the rest of the tick; it is sized
    // once per form of the face instead, for that form with its widest digit in each place,
    // so that every time of the form fits (the text is drawn from the label's left).
    const auto sameForm = [&text](const QString& fitted) {
        if (fitted.size() != text.size())
            return false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).isDigit() ? !fitted.at(i).isDigit() : fitted.at(i) != text.at(i))
                return false;
        }
        return true;
    };
    if (!m_fittedText.isNull() && sameForm(m_fittedText))
        return;
    if (m_widestDigit.isNull()) {
        const QFontMetrics metrics = clockLabel->fontMetrics();
        m_widestDigit = QLatin1Char('0');
        for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
            if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(m_widestDigit))
                m_widestDigit = QChar(digit);
        }
    }
    QString widest = text;
    for (QChar& c : widest) {
        if (c.isDigit())
            c = m_widestDigit;
    }
    clockLabel->setText(widest);
    clockLabel->adjustSize();
    m_fittedText = widest;
}
