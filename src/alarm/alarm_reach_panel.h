// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class AlarmSettings;
class QCheckBox;
class QComboBox;
class QSpinBox;

// The part of the alarm settings about how an alarm reaches the user: the snooze time,
// ringing until stopped, where the pop-up alarm shows (pop-up, notification or both) and
// whether closing the window leaves the program running in the tray.
class AlarmReachPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 82;

    explicit AlarmReachPanel(QWidget* parent = nullptr);

    void loadFrom(const AlarmSettings& config);
    void applyTo(AlarmSettings& config) const;

signals:
    void edited();

private:
    QSpinBox* snoozeSpin_;
    QCheckBox* ringCheck_;
    QComboBox* deliveryList_;
    QCheckBox* keepInTrayCheck_;
};
