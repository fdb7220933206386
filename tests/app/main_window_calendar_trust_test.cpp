// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar dialogs against a home server with a certificate of its own (a real Radicale
// over https, its self-signed certificate made by the test): Find... and the import trust
// the certificate authority file typed in the dialog, and only then; the file is remembered
// once for both dialogs. The password goes to a GNOME Keyring on a private session bus (run
// through with_private_keyring.sh).
#include "main_window_fixture.h"
#include "radicale_server.h"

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

struct DialogKind {
    const char* action;
    const char* dialog;
    const char* buttons;
};
constexpr DialogKind publishDialog{"publishAction", "publishDialog", "publishButtons"};
constexpr DialogKind importDialog{"importCalendarAction", "importDialog", "importButtons"};

// The calendar fields of `dialog` filled in for the server, with `certificate` as the
// certificate authority file.
void fillCalendarFields(QWidget& dialog, const QString& address, const QString& certificate) {
    named<QLineEdit>(dialog, "calendarUrlEdit")->setText(address);
    named<QLineEdit>(dialog, "calendarUserEdit")->setText(QLatin1String(RadicaleServer::user));
    named<QLineEdit>(dialog, "calendarPasswordEdit")
        ->setText(QLatin1String(RadicaleServer::password));
    named<QLineEdit>(dialog, "calendarCertificateEdit")->setText(certificate);
}

// Opens the dialog of `kind`, lets `use` act on it while it is open, then presses OK when
// `accept`, Cancel otherwise.
void withDialog(MainWindow& window, const DialogKind& kind,
                const std::function<void(QWidget& dialog)>& use, bool accept) {
    QTimer::singleShot(0, [&] {
        // The dialog comes from the calendar module: found by its name, not its class.
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog->objectName() != QLatin1String(kind.dialog))
            return;
        use(*dialog);
        QTest::mouseClick(named<QDialogButtonBox>(*dialog, kind.buttons)
                              ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    named<QAction>(window, kind.action)->trigger();
}

// Presses Find... in `dialog` and picks the first calendar listed; the address field after.
QString findFirstCalendar(QWidget& dialog) {
    // The list of calendars comes after the search's progress: taken when it is there.
    QTimer pickFirst;
    QObject::connect(&pickFirst, &QTimer::timeout, [&] {
        auto* list = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (list == nullptr)
            return;
        pickFirst.stop();
        list->accept();
    });
    pickFirst.start(20);
    named<QPushButton>(dialog, "findCalendarButton")->click();
    return named<QLineEdit>(dialog, "calendarUrlEdit")->text();
}

QString lastTold(const ScriptedPrompter& prompter) {
    return prompter.asked.isEmpty() ? QString() : prompter.asked.last().text;
}

} // namespace

TEST(MainWindowCalendarTrust, FindTrustsTheCertificateFileTypedInEitherDialog) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        << "run through with_private_keyring.sh";
    RadicaleServer server;
    server.start(true);
    ASSERT_FALSE(HasFatalFailure());
    MainWindowFixture f;
    MainWindow& window = f.start();

    for (const DialogKind& kind : {publishDialog, importDialog}) {
        for (const bool trusted : {false, true}) {
            SCOPED_TRACE(std::string(kind.dialog) + (trusted ? ", certificate given" : ", none"));
            f.prompter.asked.clear();
            QString found;
            withDialog(
                window, kind,
                [&](QWidget& dialog) {
                    fillCalendarFields(dialog, server.base(),
                                       trusted ? server.certificatePath() : QString());
                    found = findFirstCalendar(dialog);
                },
                false);
            if (trusted) {
                EXPECT_EQ(found.toStdString(), server.calendar().toStdString());
                EXPECT_TRUE(f.prompter.asked.isEmpty()) << lastTold(f.prompter).toStdString();
            } else {
                EXPECT_EQ(found.toStdString(), server.base().toStdString())
                    << "still verified: nothing found without the file";
                EXPECT_TRUE(lastTold(f.prompter).contains(QLatin1String("not trusted")))
                    << lastTold(f.prompter).toStdString();
            }
        }
    }
}

TEST(MainWindowCalendarTrust, ImportReadsTheDayWithTheCertificateAndPublishRemembersIt) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        << "run through with_private_keyring.sh";
    RadicaleServer server;
    server.start(true);
    ASSERT_FALSE(HasFatalFailure());
    QTemporaryDir objects;
    QFile object(objects.filePath(QStringLiteral("dentist.ics")));
    ASSERT_TRUE(object.open(QIODevice::WriteOnly));
    object.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//another program//EN\r\n"
                 "BEGIN:VEVENT\r\nUID:dentist-1\r\nDTSTAMP:20240301T000000Z\r\n"
                 "DTSTART:20240305T090000\r\nDTEND:20240305T100000\r\nSUMMARY:Dentist\r\n"
                 "END:VEVENT\r\nEND:VCALENDAR\r\n");
    object.close();
    const ProcessOutcome put =
        server.curl({QStringLiteral("-T"), object.fileName(), QStringLiteral("-H"),
                     QStringLiteral("Content-Type: text/calendar"),
                     server.calendar() + QStringLiteral("dentist.ics")});
    ASSERT_EQ(put.status, 0) << put.err.toStdString();

    MainWindowFixture f;
    MainWindow& window = f.start();
    MainWindowTestSeam seam(window);
    withDialog(
        window, importDialog,
        [&](QWidget& dialog) {
            named<QRadioButton>(dialog, "importFromCalendarChoice")->setChecked(true);
            fillCalendarFields(dialog, server.calendar(), server.certificatePath());
            named<QDateEdit>(dialog, "importDateEdit")->setDate(QDate(2024, 3, 5));
        },
        true);
    ASSERT_EQ(seam.plan().count(), 1) << lastTold(f.prompter).toStdString();
    EXPECT_EQ(seam.plan().item(0)->name(), QStringLiteral("Dentist"));

    QString offered;
    withDialog(
        window, publishDialog,
        [&](QWidget& dialog) {
            offered = named<QLineEdit>(dialog, "calendarCertificateEdit")->text();
        },
        false);
    EXPECT_EQ(offered, server.certificatePath()) << "one remembered file for both dialogs";
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
