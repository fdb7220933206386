// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QAction;
class QLabel;

// The first start's word that alarms are off until the user turns one on: a strip along the
// bottom of `area` (in front of it, so the views built inside it later do not cover it),
// ending `rightInset` pixels before its right edge; gone when closed or when an alarm type
// is switched on.
class AlarmsOffHint final : public QFrame {
    Q_OBJECT
public:
    AlarmsOffHint(QWidget* area, int rightInset, const QList<QAction*>& alarmTypeActions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void placeInArea();

    QWidget* m_area;
    int m_rightInset;
    QLabel* m_text;
};
