// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms_off_hint.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

// Lays a hint strip along the bottom edge of the area until the user closes it or switches an
// alarm type on. It is the area's sibling, so the area's geometry serves directly as its
// coordinates, and an event filter places it again when the area moves or resizes. Both endings
// use deleteLater, so the hint destroys itself once control is back in the event loop, not inside
// the signal that ended it.
AlarmsOffHint::AlarmsOffHint(QWidget* area, int rightInset, const QList<QAction*>& alarmTypeActions)
    : QFrame(area->parentWidget()), m_area(area), m_rightInset(rightInset),
      m_text(new QLabel(this)) {
    setObjectName(QStringLiteral("alarmsOffHint"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    m_text->setObjectName(QStringLiteral("alarmsOffHintText"));
    m_text->setWordWrap(true);
    m_text->setForegroundRole(QPalette::ToolTipText);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("alarmsOffHintCloseButton"));
    close->setAutoRaise(true);
    close->setText(QStringLiteral("×"));
    connect(close, &QToolButton::clicked, this, &QObject::deleteLater);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 2, 2);
    layout->addWidget(m_text, 1);
    layout->addWidget(close);
    // Once an alarm is on, the hint has said what it had to say.
    for (QAction* action : alarmTypeActions)
        connect(action, &QAction::toggled, this, [this](bool on) {
            if (on)
                deleteLater();
        });
    retranslate();
    area->installEventFilter(this);
    placeInArea();
    show();
    raise();
}

void AlarmsOffHint::retranslate() {
    m_text->setText(tr("Alarms are off. Turn them on in the Alarm menu."));
    // A translation of another length may wrap to a different number of lines, which changes the
    // height.
    placeInArea();
}

bool AlarmsOffHint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_area && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeInArea();
    // False passes the event on, so the area still handles its own move or resize.
    return false;
}

void AlarmsOffHint::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void AlarmsOffHint::placeInArea() {
    const QRect area = m_area->geometry();
    // An area narrower than the inset gives width 0 instead of a negative one.
    const int width = qMax(0, area.width() - m_rightInset);
    // heightForWidth covers the wrapped text; the size hint is the lower limit, also when
    // heightForWidth answers -1.
    const int height = qMax(heightForWidth(width), sizeHint().height());
    // QRect::bottom() is top + height - 1, hence the + 1: for an area from 0 with height 400, a
    // hint 30 high starts at 370 and ends on row 399.
    setGeometry(area.left(), area.bottom() + 1 - height, width, height);
}
