// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_reach_panel.h"

#include "alarm_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

// Edits the alarm settings that are not tied to one alarm point, in controls at fixed positions.
// The controls are the panel's only copy of the values: loadFrom fills them from a settings object
// and applyTo writes them to one. In between, a change by the user in any control sends edited(),
// while loading stays silent.
AlarmReachPanel::AlarmReachPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("alarmReachPanel"));
    resize(475, Height);

    auto* snoozeLabel = new QLabel(tr("Snooze for"), this);
    snoozeLabel->setGeometry(8, 4, 90, 22);
    snoozeSpin_ = new QSpinBox(this);
    snoozeSpin_->setObjectName(QStringLiteral("snoozeMinutesSpin"));
    snoozeSpin_->setGeometry(100, 4, 80, 22);
    snoozeSpin_->setRange(1, AlarmSettings::MaxSnoozeMinutes);
    snoozeSpin_->setSuffix(tr(" min"));
    snoozeLabel->setBuddy(snoozeSpin_);

    ringCheck_ = new QCheckBox(
        tr("Ring until stopped (at most %1 min)").arg(AlarmSettings::RingLimitMinutes), this);
    ringCheck_->setObjectName(QStringLiteral("ringUntilStoppedCheckBox"));
    ringCheck_->setGeometry(196, 4, 275, 22);

    auto* deliveryLabel = new QLabel(tr("Show alarms as"), this);
    deliveryLabel->setGeometry(8, 30, 90, 22);
    deliveryList_ = new QComboBox(this);
    deliveryList_->setObjectName(QStringLiteral("alarmDeliveryList"));
    deliveryList_->setGeometry(100, 30, 200, 22);
    // Each entry carries its Delivery value as data, so loading and saving depend neither on the
    // order of the entries nor on their translated text.
    deliveryList_->addItem(tr("Pop-up window"), int(AlarmSettings::ByPopup));
    deliveryList_->addItem(tr("Desktop notification"), int(AlarmSettings::ByNotification));
    deliveryList_->addItem(tr("Both"), int(AlarmSettings::ByBoth));
    deliveryLabel->setBuddy(deliveryList_);

    keepInTrayCheck_ =
        new QCheckBox(tr("Keep running in the tray when the window is closed"), this);
    keepInTrayCheck_->setObjectName(QStringLiteral("keepRunningInTrayCheckBox"));
    keepInTrayCheck_->setGeometry(8, 56, 463, 22);

    connect(snoozeSpin_, &QSpinBox::valueChanged, this, &AlarmReachPanel::edited);
    connect(ringCheck_, &QCheckBox::clicked, this, &AlarmReachPanel::edited);
    connect(deliveryList_, &QComboBox::activated, this, &AlarmReachPanel::edited);
    connect(keepInTrayCheck_, &QCheckBox::clicked, this, &AlarmReachPanel::edited);
}

void AlarmReachPanel::loadFrom(const AlarmSettings& config) {
    // valueChanged also fires when code sets the value, so it is blocked here. The other three
    // controls are connected to clicked and activated, which setChecked and setCurrentIndex do not
    // send.
    const QSignalBlocker quiet(snoozeSpin_);
    snoozeSpin_->setValue(config.snoozeMinutes());
    ringCheck_->setChecked(config.ringUntilStopped());
    deliveryList_->setCurrentIndex(deliveryList_->findData(int(config.delivery())));
    keepInTrayCheck_->setChecked(config.keepRunningInTray());
}

void AlarmReachPanel::applyTo(AlarmSettings& config) const {
    config.setSnoozeMinutes(snoozeSpin_->value());
    config.setRingUntilStopped(ringCheck_->isChecked());
    // With no entry selected currentData() is invalid and reads as 0, which setDelivery turns into
    // ByPopup.
    config.setDelivery(AlarmSettings::Delivery(deliveryList_->currentData().toInt()));
    config.setKeepRunningInTray(keepInTrayCheck_->isChecked());
}
