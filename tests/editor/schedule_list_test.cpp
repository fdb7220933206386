#include "schedule_list.h"

#include <QTest>

class ScheduleListTest : public QObject {
    Q_OBJECT
private slots:
};

QTEST_MAIN(ScheduleListTest)
#include "schedule_list_test.moc"
