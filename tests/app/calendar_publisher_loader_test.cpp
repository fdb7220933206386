// SPDX-License-Identifier: GPL-3.0-or-later
// A calendar module that cannot be loaded: publishing and importing tell the user why,
// naming what was asked for, through the window's prompter, and show no dialog.
#include "calendar_publisher_loader.h"
#include "day_plan.h"
#include "interface_language.h"
#include "scripted_prompter.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

// Asks a loader for a module or an entry it cannot find, then checks what reaches the user. Each
// data row picks the module, the entry and whether the import or the publish call is made; the
// test body switches to English, makes that call with a scripted prompter in the request, and
// inspects the single prompt recorded. A zero-delay timer stands by to close a modal dialog, so
// that one opened by mistake becomes a failed check instead of a hang.
class CalendarPublisherLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void tellsWhyTheModuleCannotBeUsed_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("importing");
        QTest::addColumn<QString>("said");
        const QString missing = QStringLiteral("tdmk_no_such_module");
        const QString entry = QString::fromLatin1(calendarPublisherEntry);
        QTest::newRow("publish, missing module")
            << missing << QByteArray(calendarPublisherEntry) << missing << false
            << QStringLiteral("Publishing to a calendar is not available");
        // Here the text has to name the entry, not the module, so the reason column differs from
        // the module column.
        QTest::newRow("publish, module without the entry")
            << QStringLiteral("tdmk_test_module") << QByteArray(calendarPublisherEntry) << entry
            << false << QStringLiteral("Publishing to a calendar is not available");
        QTest::newRow("import, missing module")
            << missing << QByteArray(calendarPublisherEntry) << missing << true
            << QStringLiteral("Importing from a calendar is not available");
    }
    void tellsWhyTheModuleCannotBeUsed() {
        QFETCH(QString, module);
        QFETCH(QByteArray, entry);
        QFETCH(QString, reason);
        QFETCH(bool, importing);
        QFETCH(QString, said);
        // The language is captured before the switch and put back on every way out, including the
        // early return of a failed QVERIFY, so the next row starts from the same setting.
        const auto restoreLanguage =
            qScopeGuard([language = uiLanguage()] { setUiLanguage(language); });
        setUiLanguage(kLanguageEnglish);
        ScriptedPrompter prompter;
        CalendarPublisherLoader loader(module, entry.constData());
        bool dialogShown = false;
        QTimer closer;
        closer.setSingleShot(true);
        // The timeout needs a running event loop. A modal dialog would spin one and be closed
        // here; a call that returns without one leaves dialogShown false.
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialogShown = true;
                dialog->close();
            }
        });
        closer.start(0);
        // Qt Test fails the row if this warning never comes, so the line also checks that the
        // failure is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load")));
        if (importing) {
            CalendarImportRequest request;
            request.prompter = &prompter;
            DayPlan plan;
            QString title;
            QVERIFY(!loader.importDay(request, plan, title));
        } else {
            CalendarPublishRequest request;
            request.prompter = &prompter;
            loader.publish(request);
        }
        QVERIFY(!dialogShown);
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].icon, PromptIcon::Error);
        QVERIFY2(prompter.asked[0].text.contains(reason), qPrintable(prompter.asked[0].text));
        QVERIFY2(prompter.asked[0].text.startsWith(said), qPrintable(prompter.asked[0].text));
    }
};

QTEST_MAIN(CalendarPublisherLoaderTest)
#include "calendar_publisher_loader_test.moc"
