/*
 * Shows a time as an AM/PM label and digits, with two boxes that choose the 24-hour form and the
 * seconds. The setters skip equal values, store new ones and redraw. Clicks and Enter go through
 * boxChanged, which uses those setters and then calls the change callback, so a setter called from
 * code does not fire it.
 */
#include "tj_clock.h"

#include "clock_texts.h"
#include "fonts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>

TJClock::TJClock(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TJClock"));
    resize(182, 80);

    AMPMLabel = new QLabel(QStringLiteral("AM"), this);
    AMPMLabel->setObjectName(QStringLiteral("AMPMLabel"));
    QFont amPmFont = font();
    amPmFont.setPointSize(12);
    AMPMLabel->setFont(amPmFont);
    AMPMLabel->move(5, 5);
    AMPMLabel->adjustSize();

    ClockLabel = new QLabel(this);
    ClockLabel->setObjectName(QStringLiteral("ClockLabel"));
    ClockLabel->setFont(fonts::font(QStringLiteral("Century Gothic"), -28, true));
    ClockLabel->move(AMPMLabel->x(), AMPMLabel->y() + 5);

    Splitter1 = new QFrame(this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setFrameShape(QFrame::HLine);
    Splitter1->setFrameShadow(QFrame::Sunken);
    Splitter1->setGeometry(4, 50, width() - 8, 3);

    _24H_CheckBox = new QCheckBox(QStringLiteral("  24H"), this);
    _24H_CheckBox->setObjectName(QStringLiteral("_24H_CheckBox"));
    _24H_CheckBox->move(20, 56);
    DispSecBox = new QCheckBox(QStringLiteral("  SEC"), this);
    DispSecBox->setObjectName(QStringLiteral("DispSecBox"));
    DispSecBox->move(100, 56);
    _24H_CheckBox->setChecked(m_use24H);
    DispSecBox->setChecked(m_showSeconds);

    // setChecked does not emit clicked, so the setters can update the boxes without coming back
    // into boxChanged.
    connect(_24H_CheckBox, &QCheckBox::clicked, this,
            [this](bool checked) { boxChanged(_24H_CheckBox, checked); });
    connect(DispSecBox, &QCheckBox::clicked, this,
            [this](bool checked) { boxChanged(DispSecBox, checked); });
    // Enter toggles a box as a click does.
    _24H_CheckBox->installEventFilter(this);
    DispSecBox->installEventFilter(this);
    // The first drawing is explicit, because the setters skip values equal to the initial ones.
    redraw();
}

void TJClock::setTime(const JSchTime& time) {
    if (time == m_time)
        return;
    m_time = time;
    redraw();
}

void TJClock::setUse24H(bool use24H) {
    if (use24H == m_use24H)
        return;
    m_use24H = use24H;
    // After a click the box already has this state; for Enter or a call from code, this is what
    // flips it.
    _24H_CheckBox->setChecked(use24H);
    redraw();
}

void TJClock::setShowSeconds(bool showSeconds) {
    if (showSeconds == m_showSeconds)
        return;
    m_showSeconds = showSeconds;
    DispSecBox->setChecked(showSeconds);
    redraw();
}

void TJClock::boxChanged(QCheckBox* box, bool checked) {
    if (box == _24H_CheckBox) {
        setUse24H(checked);
        // Called after the setter, so the callback finds the new state in place.
        if (m_on24HChanged)
            m_on24HChanged();
    } else {
        setShowSeconds(checked);
        if (m_onSecondsChanged)
            m_onSecondsChanged();
    }
}

bool TJClock::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* box = qobject_cast<QCheckBox*>(watched);
        if (box != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // A key press has not changed the box yet, so the wanted state is the opposite of the
            // current one.
            boxChanged(box, !box->isChecked());
            // Consumes the event, so the key is not handled a second time by the box or its
            // parents.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TJClock::redraw() {
    ++m_redrawCount;
    const clock_texts::ClockFace face = clock_texts::clockFace(m_time, m_use24H, m_showSeconds);
    AMPMLabel->setVisible(face.showAmPm);
    if (face.showAmPm) {
        AMPMLabel->setText(face.amPm);
        AMPMLabel->adjustSize();
    }
    // Needs the AM/PM label's final width, hence after its adjustSize. A hidden label keeps its
    // last width, which still counts here. Showing seconds cuts the gap from 30 to 10, leaving 20
    // pixels more for the longer text.
    ClockLabel->move(AMPMLabel->x() + AMPMLabel->width() + (m_showSeconds ? 10 : 30),
                     ClockLabel->y());
    ClockLabel->setText(face.text);
    // No layout manages the label, so it has to be resized to its new text by hand.
    ClockLabel->adjustSize();
}
