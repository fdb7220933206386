// SPDX-License-Identifier: GPL-3.0-or-later
// File → Import from Calendar against a real Xandikos (it asks for no password, so no
// secret store is needed): the day of the calendar shows after the one question about the
// shown day, and saves; an .ics file opened is offered for import instead of being damaged;
// a day that does not pass the plan check is still shown, and told as tdmk import tells it.
#include "caldav_servers.h"
#include "main_window_fixture.h"
#include "schedule_file.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// A whole day without a gap: its import passes the plan check.
const QByteArray dentistAndCall =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//another program//EN\r\n"
    "BEGIN:VEVENT\r\nUID:dentist-1\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:20240305T000000\r\n"
    "DTEND:20240305T140000\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:call-1\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:20240305T140000\r\n"
    "DTEND:20240306T000000\r\nSUMMARY:Call\r\nCOLOR:steelblue\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Two events that overlap, with the rest of the day unplanned.
const QByteArray overlappingCalls =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//another program//EN\r\n"
    "BEGIN:VEVENT\r\nUID:call-1\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:20240305T090000\r\n"
    "DTEND:20240305T103000\r\nSUMMARY:Call\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:review-1\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:20240305T100000\r\n"
    "DTEND:20240305T110000\r\nSUMMARY:Review\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Answers the import dialog when it comes (found by its name: it is the calendar module's):
// the calendar at `url`, or the file it offers when `url` is empty; the date 2024-03-05.
// `offered` is the file the dialog offered as the source, empty when it offered the calendar.
void answerImportDialog(const QString& url, QString* offered = nullptr) {
    QTimer::singleShot(0, [url, offered] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog->objectName() != QLatin1String("importDialog"))
            return;
        if (offered != nullptr && named<QRadioButton>(*dialog, "importFromFileChoice")->isChecked())
            *offered = named<QLineEdit>(*dialog, "icsFileEdit")->text();
        if (!url.isEmpty()) {
            named<QRadioButton>(*dialog, "importFromCalendarChoice")->setChecked(true);
            named<QLineEdit>(*dialog, "calendarUrlEdit")->setText(url);
            named<QLineEdit>(*dialog, "calendarUserEdit")->clear();
        }
        named<QDateEdit>(*dialog, "importDateEdit")->setDate(QDate(2024, 3, 5));
        QTest::mouseClick(
            named<QDialogButtonBox>(*dialog, "importButtons")->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
    });
}

// An .ics file another program wrote.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

QStringList namesOf(const DayPlan& plan) {
    QStringList names;
    for (int i = 0; i < plan.count(); ++i)
        names.append(plan.item(i)->name());
    return names;
}

} // namespace

TEST(MainWindowImport, TheCalendarsDayShowsAfterTheOneQuestionAndSaves) {
    XandikosServer server;
    server.start();
    ASSERT_FALSE(HasFatalFailure());
    server.putObject(QStringLiteral("day.ics"), dentistAndCall);
    ASSERT_FALSE(HasFatalFailure());

    MainWindowFixture f;
    MainWindow& window = f.start();
    MainWindowTestSeam seam(window);
    seam.editPlan([](DayPlan& day) { day.item(0)->setName(QStringLiteral("Edited")); });
    ASSERT_TRUE(seam.isChanged());
    f.prompter.queueAnswer(PromptAnswer::No); // the shown day's edits go

    answerImportDialog(server.calendar());
    named<QAction>(window, "importCalendarAction")->trigger();
    ASSERT_EQ(f.prompter.asked.size(), 1)
        << (f.prompter.asked.isEmpty() ? std::string()
                                       : f.prompter.asked.last().text.toStdString());
    EXPECT_EQ(f.prompter.asked[0].icon, PromptIcon::Question) << "the save question, once";
    EXPECT_EQ(namesOf(seam.plan()),
              (QStringList{QStringLiteral("Dentist"), QStringLiteral("Call")}));
    EXPECT_EQ(seam.plan().item(1)->color(), 0xB48246u) << "steelblue";
    EXPECT_TRUE(seam.document().filePath().isEmpty());
    EXPECT_TRUE(seam.isChanged()) << "an imported day is not on disk yet";

    const QString saved = f.dir.filePath(QStringLiteral("imported.dts"));
    ASSERT_EQ(seam.fileCommands().saveAs(saved), DayFileCommands::SaveResult::Saved);
    EXPECT_FALSE(seam.isChanged());
    ScheduleFile file;
    file.setPath(saved);
    const DayPlan* read = file.read();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(namesOf(*read), (QStringList{QStringLiteral("Dentist"), QStringLiteral("Call")}));
}

TEST(MainWindowImport, AnIcsFileOpenedIsOfferedForImport) {
    MainWindowFixture f;
    MainWindow& window = f.start();
    MainWindowTestSeam seam(window);
    const QString ics = f.dir.filePath(QStringLiteral("work.ics"));
    ASSERT_TRUE(writeFile(ics, dentistAndCall));

    QString offered;
    answerImportDialog(QString(), &offered);
    seam.openRecent(ics); // as Open, a recent entry or a drop opens a file
    EXPECT_EQ(offered, ics) << "the file offered as the source";
    EXPECT_TRUE(f.prompter.asked.isEmpty())
        << "not \"the file is damaged\": "
        << (f.prompter.asked.isEmpty() ? std::string() : f.prompter.asked[0].text.toStdString());
    EXPECT_EQ(namesOf(seam.plan()),
              (QStringList{QStringLiteral("Dentist"), QStringLiteral("Call")}));
}

TEST(MainWindowImport, ADayThatFailsTheCheckIsShownAndToldAsTdmkTellsIt) {
    MainWindowFixture f;
    MainWindow& window = f.start();
    MainWindowTestSeam seam(window);
    const QString ics = f.dir.filePath(QStringLiteral("calls.ics"));
    ASSERT_TRUE(writeFile(ics, overlappingCalls));
    seam.editPlan([](DayPlan& day) { day.item(0)->setName(QStringLiteral("Edited")); });
    f.prompter.queueAnswer(PromptAnswer::No); // the shown day's edits go

    answerImportDialog(QString());
    seam.openRecent(ics);
    EXPECT_EQ(namesOf(seam.plan()), (QStringList{QStringLiteral("Call"), QStringLiteral("Review")}))
        << "the day is imported still";
    ASSERT_EQ(f.prompter.asked.size(), 2);
    EXPECT_EQ(f.prompter.asked[0].icon, PromptIcon::Question) << "the save question first";
    EXPECT_EQ(f.prompter.asked[1].icon, PromptIcon::Warning);

    // tdmk import of the same file names the same frames and problems.
    const ProcessOutcome cli = runProcess(QStringLiteral(TDMK_BINARY),
                                          {QStringLiteral("import"), ics, QStringLiteral("--date"),
                                           QStringLiteral("2024-03-05"), QStringLiteral("-o"),
                                           f.dir.filePath(QStringLiteral("calls.dts"))});
    ASSERT_EQ(cli.status, 1) << cli.err.toStdString();
    const QString heading = QStringLiteral("the imported day does not pass the check:\n");
    ASSERT_TRUE(cli.err.contains(heading)) << cli.err.toStdString();
    const QString cliReport = cli.err.section(heading, 1).trimmed();
    const QString told = f.prompter.asked[1].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("The imported day does not pass the check:\n")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(cliReport)) << told.toStdString() << "\n---\n"
                                          << cliReport.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("Review")) &&
                told.contains(QLatin1String("overlaps the next frame")))
        << told.toStdString();
}

// A busy calendar day: 52 ten-minute events, the first with a description longer than a
// memo holds. The window keeps the first 50 and cuts the memo, as tdmk import --cut does,
// and says so; the day is imported.
TEST(MainWindowImport, ADayOverWhatAScheduleHoldsIsFittedAndTold) {
    MainWindowFixture f;
    MainWindow& window = f.start();
    MainWindowTestSeam seam(window);
    QByteArray calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//another program//EN\r\n";
    for (int i = 0; i < 52; ++i) {
        const QTime start = QTime(0, 0).addSecs(i * 600);
        calendar += "BEGIN:VEVENT\r\nUID:slot-" + QByteArray::number(i + 1) +
                    "\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:20240305T" +
                    start.toString(QStringLiteral("HHmmss")).toLatin1() + "\r\nDURATION:PT10M\r\n" +
                    "SUMMARY:Slot " + QByteArray::number(i + 1) + "\r\n" +
                    (i == 0 ? "DESCRIPTION:" + QByteArray(300, 'd') + "\r\n" : QByteArray()) +
                    "END:VEVENT\r\n";
    }
    calendar += "END:VCALENDAR\r\n";
    const QString ics = f.dir.filePath(QStringLiteral("busy.ics"));
    ASSERT_TRUE(writeFile(ics, calendar));

    answerImportDialog(QString());
    seam.openRecent(ics);
    ASSERT_EQ(seam.plan().count(), 50) << "the first 50 events";
    EXPECT_EQ(seam.plan().item(49)->name(), QStringLiteral("Slot 50"));
    EXPECT_EQ(seam.plan().item(0)->memo().size(), ScheduleFrame::kMaxMemoLength);
    ASSERT_FALSE(f.prompter.asked.isEmpty());
    const QString told = f.prompter.asked[0].text;
    EXPECT_EQ(f.prompter.asked[0].icon, PromptIcon::Information) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("Slot 51")) && told.contains(QLatin1String("Slot 52")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("the memo cut to 256 characters")))
        << told.toStdString();
}

TEST(MainWindowImport, FindListsTheCalendarsFromTheServersAddress) {
    XandikosServer server;
    server.start();
    ASSERT_FALSE(HasFatalFailure());
    MainWindowFixture f;
    MainWindow& window = f.start();

    QString found;
    QStringList listed;
    // The list of calendars comes after the search's progress: taken when it is there.
    QTimer pickFirst;
    QObject::connect(&pickFirst, &QTimer::timeout, [&] {
        auto* list = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (list == nullptr)
            return;
        pickFirst.stop();
        listed = list->comboBoxItems();
        list->accept();
    });
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog->objectName() != QLatin1String("importDialog"))
            return;
        auto* address = named<QLineEdit>(*dialog, "calendarUrlEdit");
        address->setText(server.root());
        named<QLineEdit>(*dialog, "calendarUserEdit")->clear();
        pickFirst.start(20);
        named<QPushButton>(*dialog, "findCalendarButton")->click();
        found = address->text();
        QTest::mouseClick(
            named<QDialogButtonBox>(*dialog, "importButtons")->button(QDialogButtonBox::Cancel),
            Qt::LeftButton);
    });
    named<QAction>(window, "importCalendarAction")->trigger();
    EXPECT_EQ(listed.size(), 1) << listed.join(u'\n').toStdString();
    EXPECT_EQ(found.toStdString(), server.calendar().toStdString());
    EXPECT_TRUE(f.prompter.asked.isEmpty())
        << (f.prompter.asked.isEmpty() ? std::string() : f.prompter.asked[0].text.toStdString());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
