// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar module as the window loads it: its dialog offers the calendar remembered
// and the date given, Cancel changes nothing, and what cannot be published is told
// through the window's prompter. (Publishing to a real calendar: main_window_publish_test.)
#include "calendar_publisher_loader.h"
#include "day_plan.h"
#include "scripted_prompter.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

struct DialogAnswer {
    QString url;
    QString user;
    QString password;
    QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok;
    QString certificateFile = {};
};

struct DialogSeen {
    bool shown = false;
    QString url;
    QString user;
    QDate date;
    QString certificateFile = {};
};

} // namespace

class CalendarPublishModuleTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        prompter = ScriptedPrompter();
        request = CalendarPublishRequest();
        request.parent = nullptr;
        request.prompter = &prompter;
        request.plan = &plan;
        request.title = QStringLiteral("Weekday");
        request.alarmMinutes = {5, 0};
        request.date = QDate(2024, 3, 5);
        request.rememberedCalendarFile = folder.filePath(QStringLiteral("Calendar.ini"));
        QFile::remove(request.rememberedCalendarFile);
    }

    void offersTheRememberedCalendarAndCancelChangesNothing() {
        {
            QSettings remembered(request.rememberedCalendarFile, QSettings::IniFormat);
            remembered.setValue(QStringLiteral("url"),
                                QStringLiteral("https://cal.example.org/a/"));
            remembered.setValue(QStringLiteral("user"), QStringLiteral("alice"));
        }
        const DialogSeen seen =
            publish({QStringLiteral("https://other.example.org/"), QStringLiteral("bob"), QString(),
                     QDialogButtonBox::Cancel});
        QVERIFY(seen.shown);
        QCOMPARE(seen.url, QStringLiteral("https://cal.example.org/a/"));
        QCOMPARE(seen.user, QStringLiteral("alice"));
        QCOMPARE(seen.date, QDate(2024, 3, 5));
        QVERIFY(prompter.asked.isEmpty());
        QCOMPARE(remembered(QStringLiteral("url")), QStringLiteral("https://cal.example.org/a/"));
    }

    // Nothing of these reaches the secret store: no user, or a password that is refused.
    void tellsWhatCannotBePublished_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("rememberedUrl");
        QTest::newRow("no calendar address") << QStringLiteral("ftp://example.org/") << QString()
                                             << QString() << QStringLiteral("ftp://example.org/");
        QTest::newRow("password over plain http")
            << QStringLiteral("http://example.org/cal/") << QStringLiteral("alice")
            << QStringLiteral("secret") << QStringLiteral("http://example.org/cal/");
        QTest::newRow("password inside the address")
            << QStringLiteral("https://alice:secret@example.org/cal/") << QString() << QString()
            << QStringLiteral("https://alice@example.org/cal/");
        // Nothing listens on port 1: the module's network request fails at once.
        QTest::newRow("unreachable server")
            << QStringLiteral("http://127.0.0.1:1/cal/") << QString() << QString()
            << QStringLiteral("http://127.0.0.1:1/cal/");
    }
    void tellsWhatCannotBePublished() {
        QFETCH(QString, url);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, rememberedUrl);
        QVERIFY(publish({url, user, password}).shown);
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].icon, PromptIcon::Error);
        QVERIFY(!prompter.asked[0].text.isEmpty());
        // The calendar asked for is remembered all the same, to be mended next time, but
        // never a password.
        QCOMPARE(remembered(QStringLiteral("url")), rememberedUrl);
        QFile file(request.rememberedCalendarFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("secret"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A home server's own authority: the file is checked before anything is sent, and it is
    // remembered with the calendar and offered the next time.
    void takesTheCertificateFileOfAHomeServer() {
        const QString notCertificates = folder.filePath(QStringLiteral("notes.pem"));
        QFile notes(notCertificates);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("these are notes\n");
        notes.close();
        const QString missing = folder.filePath(QStringLiteral("gone.pem"));
        for (const QString& file : {notCertificates, missing}) {
            prompter.asked.clear();
            QVERIFY(publish({QStringLiteral("https://127.0.0.1:1/cal/"), QString(), QString(),
                             QDialogButtonBox::Ok, file})
                        .shown);
            QCOMPARE(prompter.asked.size(), 1);
            QCOMPARE(prompter.asked[0].icon, PromptIcon::Error);
            QVERIFY2(prompter.asked[0].text.contains(file), qPrintable(prompter.asked[0].text));
            QCOMPARE(remembered(QStringLiteral("cacert")), file);
        }
        QCOMPARE(
            publish({QString(), QString(), QString(), QDialogButtonBox::Cancel}).certificateFile,
            missing);
    }

private:
    // Publishes through the module's dialog, answering it with `answer`.
    DialogSeen publish(const DialogAnswer& answer) {
        DialogSeen seen;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog->objectName() != QLatin1String("publishDialog"))
                return;
            auto* urlEdit = dialog->findChild<QLineEdit*>(QStringLiteral("calendarUrlEdit"));
            auto* userEdit = dialog->findChild<QLineEdit*>(QStringLiteral("calendarUserEdit"));
            auto* dateEdit = dialog->findChild<QDateEdit*>(QStringLiteral("publishDateEdit"));
            auto* certificateEdit =
                dialog->findChild<QLineEdit*>(QStringLiteral("calendarCertificateEdit"));
            seen = {true, urlEdit->text(), userEdit->text(), dateEdit->date(),
                    certificateEdit->text()};
            certificateEdit->setText(answer.certificateFile);
            urlEdit->setText(answer.url);
            userEdit->setText(answer.user);
            dialog->findChild<QLineEdit*>(QStringLiteral("calendarPasswordEdit"))
                ->setText(answer.password);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("publishButtons"))
                                  ->button(answer.button),
                              Qt::LeftButton);
        });
        loader.publish(request);
        return seen;
    }

    QString remembered(const QString& key) const {
        return QSettings(request.rememberedCalendarFile, QSettings::IniFormat)
            .value(key)
            .toString();
    }

    QTemporaryDir folder;
    DayPlan plan;
    ScriptedPrompter prompter;
    CalendarPublishRequest request;
    // One loader for all: the module is loaded once and its publisher used again.
    CalendarPublisherLoader loader;
};

QTEST_MAIN(CalendarPublishModuleTest)
#include "calendar_publish_module_test.moc"
