// SPDX-License-Identifier: GPL-3.0-or-later
// A calendar module that cannot be loaded: publishing tells the user why, through the
// window's prompter, and shows no dialog.
#include "calendar_publisher_loader.h"
#include "scripted_prompter.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

class CalendarPublisherLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void tellsWhyTheModuleCannotBeUsed_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing module")
            << QStringLiteral("tdmk_no_such_module") << QByteArray(calendarPublisherEntry)
            << QStringLiteral("tdmk_no_such_module");
        QTest::newRow("module without the entry")
            << QStringLiteral("tdmk_test_module") << QByteArray(calendarPublisherEntry)
            << QString::fromLatin1(calendarPublisherEntry);
    }
    void tellsWhyTheModuleCannotBeUsed() {
        QFETCH(QString, module);
        QFETCH(QByteArray, entry);
        QFETCH(QString, reason);
        ScriptedPrompter prompter;
        CalendarPublishRequest request;
        request.prompter = &prompter;
        CalendarPublisherLoader loader(module, entry.constData());
        bool dialogShown = false;
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialogShown = true;
                dialog->close();
            }
        });
        closer.start(0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load")));
        loader.publish(request);
        QVERIFY(!dialogShown);
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].icon, PromptIcon::Error);
        QVERIFY2(prompter.asked[0].text.contains(reason), qPrintable(prompter.asked[0].text));
    }
};

QTEST_MAIN(CalendarPublisherLoaderTest)
#include "calendar_publisher_loader_test.moc"
