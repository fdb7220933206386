// SPDX-License-Identifier: GPL-3.0-or-later
// File → Publish to Calendar against a real Radicale, with the password kept in a GNOME
// Keyring on a private session bus (run through with_private_keyring.sh); tdmk then
// publishes with the password the window stored.
#include "hostile_caldav_server.h"
#include "main_window_fixture.h"
#include "radicale_server.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Publishes through the dialog, filling the fields given (an empty password is left
// empty); answers what the dialog showed first in the address and user fields.
QStringList publishThroughDialog(MainWindow& window, const QString& url, const QString& password) {
    QStringList shown;
    QTimer::singleShot(0, [&] {
        // The dialog comes from the calendar module: found by its name, not its class.
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog->objectName() != QLatin1String("publishDialog"))
            return;
        auto* urlEdit = named<QLineEdit>(*dialog, "calendarUrlEdit");
        auto* userEdit = named<QLineEdit>(*dialog, "calendarUserEdit");
        shown = {urlEdit->text(), userEdit->text()};
        if (!url.isEmpty()) {
            urlEdit->setText(url);
            userEdit->setText(QLatin1String(RadicaleServer::user));
        }
        named<QLineEdit>(*dialog, "calendarPasswordEdit")->setText(password);
        named<QDateEdit>(*dialog, "publishDateEdit")->setDate(QDate(2024, 3, 5));
        QTest::mouseClick(
            named<QDialogButtonBox>(*dialog, "publishButtons")->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
    });
    named<QAction>(window, "publishAction")->trigger();
    return shown;
}

} // namespace

TEST(MainWindowPublish, PublishesRemembersTheCalendarAndKeepsThePasswordInTheStore) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        << "run through with_private_keyring.sh";
    RadicaleServer server;
    server.start();
    ASSERT_FALSE(HasFatalFailure());
    const QString calendar = server.calendar();

    MainWindowFixture f;
    MainWindow& window = f.start();
    DayPlan plan;
    for (const auto& [start, hours, name] :
         {std::tuple{0, 8, "Sleep"}, {8, 9, "Work"}, std::tuple{17, 7, "Free"}}) {
        ScheduleFrame frame;
        frame.setStart(ScheduleTime(quint8(start), 0, 0));
        frame.setDuration(ScheduleTime(quint8(hours), 0, 0));
        frame.setName(QLatin1String(name));
        plan.append(frame);
    }
    MainWindowTestSeam(window).editPlan([&plan](DayPlan& day) { day.assign(plan); });

    publishThroughDialog(window, calendar, QLatin1String(RadicaleServer::password));
    ASSERT_FALSE(f.prompter.asked.isEmpty());
    EXPECT_EQ(f.prompter.asked.last().icon, PromptIcon::Information)
        << f.prompter.asked.last().text.toStdString();
    EXPECT_TRUE(f.prompter.asked.last().text.contains(QLatin1String("3")));

    // Next time the address and the user are there, and the password comes from the store.
    const QStringList shown = publishThroughDialog(window, QString(), QString());
    EXPECT_EQ(shown, (QStringList{calendar, QLatin1String(RadicaleServer::user)}));
    EXPECT_EQ(f.prompter.asked.last().icon, PromptIcon::Information)
        << f.prompter.asked.last().text.toStdString();

    // tdmk finds the password the window stored; the calendar holds the day once.
    const ProcessOutcome published = runProcess(
        QStringLiteral(TDMK_BINARY),
        {QStringLiteral("publish"), QStringLiteral(TIDEMARK_TEST_DATA_DIR "/three_frames.dts"),
         QStringLiteral("--caldav"), calendar, QStringLiteral("--user"),
         QLatin1String(RadicaleServer::user), QStringLiteral("--date"),
         QStringLiteral("2024-03-06")});
    EXPECT_EQ(published.status, 0) << published.err.toStdString();
    const QString listed = server.readBack();
    EXPECT_EQ(listed.count(QLatin1String("BEGIN:VEVENT")), 6) << listed.toStdString();
    EXPECT_EQ(listed.count(QLatin1String("SUMMARY:Work")), 1);
}

// Clicks Cancel of the publishing progress a moment after it shows, as a user who waits a
// little for a slow server and then gives up.
class CancelWhenProgressShows : public QObject {
public:
    CancelWhenProgressShows() { qApp->installEventFilter(this); }
    ~CancelWhenProgressShows() override { qApp->removeEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !shown &&
            watched->objectName() == QLatin1String("publishProgress")) {
            shown = true;
            auto* cancel = watched->findChild<QPushButton*>();
            QTimer::singleShot(300, cancel,
                               [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
        }
        return false;
    }
};

TEST(MainWindowPublish, ASlowServerCanBeCancelledWhileTheWindowStaysAlive) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        << "run through with_private_keyring.sh";
    HostileServer server(QStringLiteral("trickle"));
    ASSERT_TRUE(server.started());
    MainWindowFixture f;
    MainWindow& window = f.start();
    CancelWhenProgressShows canceller;
    QElapsedTimer clock;
    clock.start();
    publishThroughDialog(window, server.calendar(), QStringLiteral("pw-trickle"));
    EXPECT_TRUE(canceller.shown) << "publishing shows its progress, with Cancel";
    EXPECT_LT(clock.elapsed(), 10000) << "the 30 s deadline is not waited for";
    ASSERT_FALSE(f.prompter.asked.isEmpty());
    EXPECT_EQ(f.prompter.asked.last().icon, PromptIcon::Information);
    EXPECT_TRUE(f.prompter.asked.last().text.contains(QLatin1String("cancelled")))
        << f.prompter.asked.last().text.toStdString();
    EXPECT_TRUE(server.requests().filter(QLatin1String(" PUT ")).isEmpty());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
