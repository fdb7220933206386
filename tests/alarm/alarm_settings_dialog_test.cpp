// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_commands.h"
#include "alarm_engine.h"
#include "alarm_settings.h"
#include "alarm_settings_dialog.h"
#include "message_window.h"
#include "recording_sound_out.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompter.h"
#include "test_language.h"
#include "unnamed_tab_stops.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

template <typename T> T* child(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Object name prefixes in the order of the alarm points: the index here must match the point index
// in AlarmSettings.
const char* const kRows[4] = {"endPoint", "fiveMinutePoint", "tenMinutePoint", "userMinutePoint"};

// Joins prefix and suffix to a control's name: row(1, "PlayButton") gives
// "fiveMinutePointPlayButton".
QString row(int i, const char* suffix) {
    return QLatin1String(kRows[i]) + QLatin1String(suffix);
}

// A settled configuration with a value for each thing the dialog must load, keep or clear: points
// 0 and 3 are on, point 1 plays a file, and the e-mail type and a reserved text are set so that a
// test can see them go.
AlarmSettings filledConfig() {
    AlarmSettings config(4);
    config.setAlarmTypes(AlarmSettings::SoundAlarm | AlarmSettings::EmailAlarm);
    const int leads[4] = {0, 5, 10, 20};
    for (int i = 0; i < 4; ++i) {
        config.setLeadMinutes(i, leads[i]);
        config.setSoundName(i, QStringLiteral("AlarmBell"));
    }
    config.setPointEnabled(0, true);
    config.setPointEnabled(3, true);
    // Source 1 means a sound file and 0 the built-in list. The built-in name set in the loop stays
    // beside the file name.
    config.setSoundSource(1, 1);
    config.setSoundFile(1, QStringLiteral("/sounds/gong.wav"));
    config.setReservedTextA(QStringLiteral("kept until OK"));
    return config;
}

} // namespace

// One object runs all the test slots in the order declared here, so what the members record
// carries over from one test to the next.
class AlarmSettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void everyTabStopIsNamed();
    void freshConfigurationWritesFourPoints();
    void loadsAndAppliesASettledConfiguration();
    void reachSettingsLoadAndApply();
    void userMinutesBox_data();
    void userMinutesBox();
    void deleteInAFileBoxForgetsThePath();
    void otherKeysInAFileBoxAskForTheButton();
    void fileButtonChoosesAFile();
    void reviewsPlayAndStop();
    void fileReviewErrors();
    void cancelReportsNoChange();
    void aPointWithoutASoundIsNotSwitchedOn();
    void commandsOpenTheDialogAndSwitchTypes();
    void placeAlarmStopButton();

private:
    RecordingSoundOut sound;
    ScriptedFileDialogs files;
    ScriptedPrompter prompter;
};

// Each row's radio buttons, sound list, file field and buttons are told apart by their
// alarm point; the play button's name follows its state.
void AlarmSettingsDialogTest::everyTabStopIsNamed() {
    useLanguage(kLanguageEnglish);
    // A failed comparison returns from the test early; the guard restores Japanese on that path
    // too.
    const auto backToJapanese = qScopeGuard([] { useLanguage(kLanguageJapanese); });
    AlarmSettings fresh;
    AlarmSettingsDialog dialog(nullptr, &fresh, &sound, &files, &prompter);
    QCOMPARE(unnamedTabStops(&dialog), QStringList());
    // Asks the accessibility interface, so the test sees the name a screen reader would be given
    // and not the object name.
    const auto nameOf = [&dialog](const QString& control) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(&dialog, control))
            ->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(row(1, "BuiltInSoundRadio")), u"5min before: built-in sound"_qs);
    QCOMPARE(nameOf(row(3, "SoundFileEdit")), u"Own minutes before: sound file name"_qs);
    QCOMPARE(nameOf(row(0, "PlayButton")), u"End: Sound Review"_qs);
    QCOMPARE(nameOf(QStringLiteral("userMinutesEdit")), u"Own minutes"_qs);
}

// Opens the dialog on settings without any points; it must show neutral values and still write out
// all four points.
void AlarmSettingsDialogTest::freshConfigurationWritesFourPoints() {
    AlarmSettings fresh;
    AlarmSettingsDialog dialog(nullptr, &fresh, &sound, &files, &prompter);
    // The form's size plus the rows of snooze, ringing, notification and tray settings.
    QCOMPARE(dialog.size(), QSize(491, 339 + 82));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("アラーム設定"));
    QCOMPARE(child<QCheckBox>(&dialog, QStringLiteral("userMinutePointCheckBox"))->text(),
             QStringLiteral("                分前"));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!child<QCheckBox>(&dialog, row(i, "CheckBox"))->isChecked());
        // Nothing is selected because a fresh point has no sound name, yet the list already offers
        // its five sounds.
        QCOMPARE(child<QComboBox>(&dialog, row(i, "SoundList"))->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(&dialog, row(i, "SoundList"))->count(), 5);
    }
    // The value -1 stands for user minutes that are not set, and as long as that holds the point's
    // check box is disabled.
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("userMinutesEdit"))->text(),
             QStringLiteral("-1"));
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("userMinutePointCheckBox"))->isEnabled());
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("alarmCheckBox"))->isChecked());

    // The target is fresh as well, so the four points found afterwards were made by applyTo().
    AlarmSettings out;
    dialog.applyTo(&out);
    QCOMPARE(out.pointCount(), 4);
    QCOMPARE(out.alarmTypes(), 0);
    // The first three lead times are fixed by their rows; the last one is the unset value from the
    // minutes box.
    const int leads[4] = {0, 5, 10, -1};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(out.leadMinutes(i), leads[i]);
        QCOMPARE(out.soundSource(i), 0);
        QCOMPARE(out.soundName(i), QString()); // what the list shows: nothing
        QVERIFY(!out.isPointEnabled(i));
    }
}

// A point may be on only if it has a sound. The rule is checked when the box is ticked and again
// on OK, because the sound can change in between.
void AlarmSettingsDialogTest::aPointWithoutASoundIsNotSwitchedOn() {
    AlarmSettings fresh;
    AlarmSettingsDialog dialog(nullptr, &fresh, &sound, &files, &prompter);
    dialog.show();
    // The fixture's prompter may hold questions from earlier tests, and the counts below start
    // from zero.
    prompter.asked.clear();
    auto* end = child<QCheckBox>(&dialog, row(0, "CheckBox"));
    // The click ticks the box, and the dialog takes the tick back after one warning.
    end->click();
    QVERIFY(!end->isChecked());
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].icon, PromptIcon::Warning);

    child<QComboBox>(&dialog, row(0, "SoundList"))->setCurrentIndex(1);
    end->click();
    QVERIFY(end->isChecked());
    // Still the one warning from before: with a sound chosen the click went through silently.
    QCOMPARE(prompter.asked.size(), 1);

    // The sound taken away afterwards (a file source without a file): OK refuses the point
    // and the dialog stays open.
    child<QRadioButton>(&dialog, row(0, "SoundFileRadio"))->setChecked(true);
    child<QPushButton>(&dialog, QStringLiteral("okButton"))->click();
    QCOMPARE(prompter.asked.size(), 2);
    QVERIFY(dialog.isVisible());
    QVERIFY(!end->isChecked());
    // The refused OK has switched the point off, so nothing stands in the way of the second one.
    child<QPushButton>(&dialog, QStringLiteral("okButton"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

// Checks both directions: what the controls show after loading, then what applyTo() writes after
// one change.
void AlarmSettingsDialogTest::loadsAndAppliesASettledConfiguration() {
    const AlarmSettings config = filledConfig();
    AlarmSettingsDialog dialog(nullptr, &config, &sound, &files, &prompter);
    QVERIFY(child<QCheckBox>(&dialog, QStringLiteral("alarmCheckBox"))->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("popupCheckBox"))->isChecked());
    QVERIFY(
        child<QRadioButton>(&dialog, QStringLiteral("fiveMinutePointSoundFileRadio"))->isChecked());
    // The box shows only the file name, while the full path is kept in the tool tip.
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("fiveMinutePointSoundFileEdit"))->text(),
             QStringLiteral("gong.wav"));
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("fiveMinutePointSoundFileEdit"))->toolTip(),
             QStringLiteral("/sounds/gong.wav"));
    QCOMPARE(child<QComboBox>(&dialog, QStringLiteral("endPointSoundList"))->currentText(),
             QStringLiteral("AlarmBell"));
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("userMinutesEdit"))->text(),
             QStringLiteral("20"));

    child<QCheckBox>(&dialog, QStringLiteral("popupCheckBox"))->click();
    QVERIFY(dialog.modified());
    // The target starts with the e-mail bit and the reserved text set. With a fresh target their
    // absence afterwards would not show that applyTo() removes them.
    AlarmSettings out = filledConfig();
    dialog.applyTo(&out);
    // the e-mail bit is cleared, the reserved texts emptied
    QCOMPARE(out.alarmTypes(), AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
    QCOMPARE(out.reservedTextA(), QString());
    QCOMPARE(out.soundSource(1), 1);
    QCOMPARE(out.soundFile(1), QStringLiteral("/sounds/gong.wav"));
    QCOMPARE(out.leadMinutes(3), 20);
    // Point 1 has a sound file but was never switched on; applying must not turn it on.
    QVERIFY(out.isPointEnabled(0) && out.isPointEnabled(3) && !out.isPointEnabled(1));
}

// Covers snooze length, ringing until stopped, the way of delivery and staying in the tray. Each
// is changed from its loaded value, so a control that is not written back shows up.
void AlarmSettingsDialogTest::reachSettingsLoadAndApply() {
    AlarmSettings config = filledConfig();
    config.setSnoozeMinutes(9);
    config.setRingUntilStopped(true);
    config.setDelivery(AlarmSettings::ByBoth);
    AlarmSettingsDialog dialog(nullptr, &config, &sound, &files, &prompter);
    auto* snooze = child<QSpinBox>(&dialog, QStringLiteral("snoozeMinutesSpin"));
    auto* ring = child<QCheckBox>(&dialog, QStringLiteral("ringUntilStoppedCheckBox"));
    auto* delivery = child<QComboBox>(&dialog, QStringLiteral("alarmDeliveryList"));
    auto* keepInTray = child<QCheckBox>(&dialog, QStringLiteral("keepRunningInTrayCheckBox"));
    QCOMPARE(snooze->value(), 9);
    QVERIFY(!keepInTray->isChecked());
    QVERIFY(ring->isChecked());
    QCOMPARE(delivery->currentData().toInt(), int(AlarmSettings::ByBoth));
    QCOMPARE(snooze->minimum(), 1);
    QCOMPARE(snooze->maximum(), 60);
    // Filling the controls from the configuration must not count as a change by the user.
    QVERIFY(!dialog.modified());

    snooze->setValue(25);
    QVERIFY(dialog.modified());
    ring->click();
    // The entry is looked up by its data value, so the test does not depend on the order of the
    // list.
    delivery->setCurrentIndex(delivery->findData(int(AlarmSettings::ByNotification)));
    keepInTray->click();
    AlarmSettings out;
    dialog.applyTo(&out);
    QVERIFY(out.keepRunningInTray());
    QCOMPARE(out.snoozeMinutes(), 25);
    QVERIFY(!out.ringUntilStopped());
    QCOMPARE(out.delivery(), AlarmSettings::ByNotification);
    // The new controls sit between the points and the buttons, inside the dialog.
    const QRect panel = child<QWidget>(&dialog, QStringLiteral("alarmReachPanel"))->geometry();
    QVERIFY(panel.bottom() < child<QPushButton>(&dialog, QStringLiteral("okButton"))->y());
    // A widget's geometry is relative to its parent, here the panel, so it is shifted by the
    // panel's corner before the two are compared in the dialog's coordinates.
    QVERIFY(panel.contains(keepInTray->geometry().translated(panel.topLeft())));
    QVERIFY(dialog.rect().contains(
        child<QPushButton>(&dialog, QStringLiteral("okButton"))->geometry()));
}

void AlarmSettingsDialogTest::userMinutesBox_data() {
    QTest::addColumn<QString>("typed"); // keys typed after clearing the box
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("lead");
    // An emptied box means no user minutes: the point is disabled and -1 is written. A zero, in
    // contrast, is a valid lead time.
    QTest::newRow("empty") << QString() << QString() << false << -1;
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0") << true << 0;
    QTest::newRow("two digits") << QStringLiteral("45") << QStringLiteral("45") << true << 45;
    // The third digit is refused, so typing 123 leaves 12.
    QTest::newRow("at most two") << QStringLiteral("123") << QStringLiteral("12") << true << 12;
    // Refused keys are dropped one by one; from "a7-" only the 7 gets through.
    QTest::newRow("letters refused") << QStringLiteral("a7-") << QStringLiteral("7") << true << 7;
}

void AlarmSettingsDialogTest::userMinutesBox() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);
    QFETCH(int, lead);
    const AlarmSettings config = filledConfig();
    AlarmSettingsDialog dialog(nullptr, &config, &sound, &files, &prompter);
    auto* edit = child<QLineEdit>(&dialog, QStringLiteral("userMinutesEdit"));
    // The loaded value is 20; selecting it all lets a single Delete empty the box before the keys
    // are typed.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    QVERIFY(dialog.modified());
    QCOMPARE(child<QCheckBox>(&dialog, QStringLiteral("userMinutePointCheckBox"))->isEnabled(),
             enabled);
    AlarmSettings out;
    dialog.applyTo(&out);
    QCOMPARE(out.leadMinutes(3), lead);
}

// The file boxes cannot be edited like text: Delete drops the whole path at once. The minutes box
// is checked here too, for a leftover minus sign.
void AlarmSettingsDialogTest::deleteInAFileBoxForgetsThePath() {
    const AlarmSettings config = filledConfig();
    AlarmSettingsDialog dialog(nullptr, &config, &sound, &files, &prompter);
    auto* edit = child<QLineEdit>(&dialog, QStringLiteral("fiveMinutePointSoundFileEdit"));
    // The "-1" left as a lone minus sign counts as an empty box.
    auto* minutes = child<QLineEdit>(&dialog, QStringLiteral("userMinutesEdit"));
    // A typed minus sign is refused, so the text is set directly, and Backspace at its end then
    // leaves only the sign.
    minutes->setText(QStringLiteral("-1"));
    minutes->end(false);
    QTest::keyClick(minutes, Qt::Key_Backspace);
    QCOMPARE(minutes->text(), QStringLiteral("-"));
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("userMinutePointCheckBox"))->isEnabled());

    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString());
    // The tool tip carries the path, so it must be emptied along with the name.
    QCOMPARE(edit->toolTip(), QString());
    AlarmSettings out;
    dialog.applyTo(&out);
    QCOMPARE(out.soundFile(1), QString());
    // A lone minus sign is written as not set, just like an empty box.
    QCOMPARE(out.leadMinutes(3), -1);
    // The list is not cleared in this test, so the check also needs the tests declared before it
    // to have asked nothing.
    QVERIFY(prompter.asked.isEmpty());
}

void AlarmSettingsDialogTest::otherKeysInAFileBoxAskForTheButton() {
    const AlarmSettings config = filledConfig();
    AlarmSettingsDialog dialog(nullptr, &config, &sound, &files, &prompter);
    prompter.asked.clear();
    auto* edit = child<QLineEdit>(&dialog, QStringLiteral("fiveMinutePointSoundFileEdit"));
    QTest::keyClick(edit, Qt::Key_Left); // moving about says nothing
    // A character key changes nothing in the box; it brings up one message that points to the file
    // button.
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].title, QStringLiteral("エラー"));
    QCOMPARE(prompter.asked[0].text, QStringLiteral("ファイル選択ボタンで指定してください。"));
    QCOMPARE(edit->text(), QStringLiteral("gong.wav"));
}

// Chooses one file that exists and one that does not. The scripted file dialogs hand out the
// queued name for the next request and record what they were asked.
void AlarmSettingsDialogTest::fileButtonChoosesAFile() {
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("bell.mp3"));
    QFile file(chosen);
    // An empty file is enough, because choosing checks that the file is there and nothing is
    // played.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const AlarmSettings config = filledConfig();
    QWidget owner;
    AlarmSettingsDialog dialog(&owner, &config, &sound, &files, &prompter);
    files.requests.clear();
    files.queueFileName(chosen);
    child<QToolButton>(&dialog, QStringLiteral("fiveMinutePointChooseSoundFileButton"))->click();
    QCOMPARE(files.requests.size(), 1);
    // A bare name of a sound says nothing of its folder: not the working directory, but
    // Documents (or home).
    QVERIFY(QDir::isAbsolutePath(files.requests[0].directory));
    // A relative start folder would be resolved against the working directory, which has nothing
    // to do with where the sound lies.
    QVERIFY(files.requests[0].directory != QDir::currentPath());
    QVERIFY(files.requests[0].filter.startsWith(
        QStringLiteral("再生可能 ファイル (*.wav *.mp3);;WAV ファイル (*.wav)")));
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("fiveMinutePointSoundFileEdit"))->text(),
             QStringLiteral("bell.mp3"));
    // Choosing a file leaves modified() false, yet the path is held by the dialog and written by
    // applyTo(), as the end of this test shows.
    QVERIFY(!dialog.modified());

    // a file that is not there: an error window, the setting stays
    files.queueFileName(dir.filePath(QStringLiteral("gone.wav")));
    // A double click in the box opens the same file choice as the button beside it.
    QTest::mouseDClick(child<QLineEdit>(&dialog, QStringLiteral("fiveMinutePointSoundFileEdit")),
                       Qt::LeftButton);
    QCOMPARE(files.requests.last().directory, chosen); // where the last choice was
    QVERIFY(dialog.errorWindow());
    QCOMPARE(dialog.errorWindow()->parentWidget(), &dialog); // above the modal dialog
    QCOMPARE(dialog.errorWindow()->windowTitle(), QStringLiteral("アラーム エラー"));
    AlarmSettings out;
    dialog.applyTo(&out);
    // The failed choice must not replace the path chosen before it.
    QCOMPARE(out.soundFile(1), chosen);
}

// At most one review plays at a time, started and stopped by the same button of a row. The
// button's tool tip follows that state, and a timer ends a built-in sound.
void AlarmSettingsDialogTest::reviewsPlayAndStop() {
    const AlarmSettings config = filledConfig();
    AlarmSettingsDialog dialog(nullptr, &config, &sound, &files, &prompter);
    // The shared recorder may hold sounds from earlier tests, and the first comparison below is
    // with the whole list.
    sound.played.clear();
    auto* endButton = child<QToolButton>(&dialog, QStringLiteral("endPointPlayButton"));
    auto* tenButton = child<QToolButton>(&dialog, QStringLiteral("tenMinutePointPlayButton"));
    auto* timer = child<QTimer>(&dialog, QStringLiteral("reviewTimer"));
    // Gives the end point another sound than the ten-minute point, so the record tells which row
    // was played.
    child<QComboBox>(&dialog, QStringLiteral("endPointSoundList"))->setCurrentIndex(1);
    QCOMPARE(endButton->toolTip(), QStringLiteral("視聴"));

    endButton->click();
    QCOMPARE(sound.played, QStringList({QStringLiteral("builtin:Chime_2")}));
    QVERIFY(timer->isActive());
    // The review time, in milliseconds, depends on the sound: 4500 for this one and 10000 for
    // AlarmBell below.
    QCOMPARE(timer->interval(), 4500);
    QCOMPARE(endButton->toolTip(), QStringLiteral("視聴停止"));

    // another row's button switches the review over
    tenButton->click();
    QCOMPARE(sound.played.last(), QStringLiteral("builtin:AlarmBell"));
    QCOMPARE(timer->interval(), 10000);
    // Switching rows must also turn the first button back to its idle tool tip.
    QCOMPARE(endButton->toolTip(), QStringLiteral("視聴"));
    QCOMPARE(tenButton->toolTip(), QStringLiteral("視聴停止"));

    // the same button again stops it
    const int stopsBefore = sound.stops;
    tenButton->click();
    QCOMPARE(sound.stops, stopsBefore + 1);
    QVERIFY(!sound.isPlaying());
    QVERIFY(!timer->isActive());
    QCOMPARE(tenButton->toolTip(), QStringLiteral("視聴"));

    // the review timer ends a built-in review
    endButton->click();
    QVERIFY(sound.isPlaying());
    // Fires the timer's signal by hand instead of waiting out the 4.5 seconds; with a direct
    // connection its handlers have run when the call returns.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QVERIFY(!sound.isPlaying());
    QCOMPARE(endButton->toolTip(), QStringLiteral("視聴"));
}

void AlarmSettingsDialogTest::fileReviewErrors() {
    const AlarmSettings config = filledConfig();
    // Set before the dialog is built, so that its tool tips are English as well as the error
    // window.
    useLanguage(kLanguageEnglish);
    AlarmSettingsDialog dialog(nullptr, &config, &sound, &files, &prompter);
    auto* button = child<QToolButton>(&dialog, QStringLiteral("fiveMinutePointPlayButton"));
    sound.fileResult = SoundOut::Result::NotPlayable;
    button->click();
    QVERIFY(dialog.errorWindow());
    QCOMPARE(dialog.errorWindow()->windowTitle(), QStringLiteral("Alarm Error "));
    QCOMPARE(dialog.errorWindow()->findChild<QLabel*>(QStringLiteral("messageLabel"))->text(),
             QStringLiteral("The alarm sound file cannot be reproduced."));
    // The button still offers to play, since a review that failed never began.
    QCOMPARE(button->toolTip(), QStringLiteral("Sound Review"));
    sound.fileResult = SoundOut::Result::Played;
    button->click(); // a failed review leaves nothing to stop: the click tries again
    QCOMPARE(sound.played.last(), QStringLiteral("file:/sounds/gong.wav"));
    QCOMPARE(button->toolTip(), QStringLiteral("Stop Sound Review"));
    useLanguage(kLanguageJapanese);
}

void AlarmSettingsDialogTest::cancelReportsNoChange() {
    AlarmSettings config = filledConfig();
    // A copy taken before the dialog opens, to show that the edit made in it never reached the
    // configuration.
    const AlarmSettings before = config;
    AlarmEngine alarm;
    AlarmCommands commands(config, alarm, &sound, &files, &prompter);
    // openAlarmDialog() does not return until the dialog is closed, so the answer is queued first.
    // The zero timer fires inside the dialog's own event loop, where the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<AlarmSettingsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        child<QCheckBox>(dialog, QStringLiteral("popupCheckBox"))->click();
        QVERIFY(dialog->modified());
        child<QPushButton>(dialog, QStringLiteral("cancelButton"))->click();
        // Cancel takes the change mark back, and the command then reports that nothing changed.
        QVERIFY(!dialog->modified());
    });
    QVERIFY(!commands.openAlarmDialog(nullptr));
    QVERIFY(config == before);
}

void AlarmSettingsDialogTest::commandsOpenTheDialogAndSwitchTypes() {
    AlarmSettings config; // fresh: no points yet
    AlarmEngine alarm;
    // The engine has to watch the same settings object that the commands edit, or the change made
    // in the dialog would not reach it.
    alarm.setConfig(&config);
    AlarmCommands commands(config, alarm, &sound, &files, &prompter);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<AlarmSettingsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The pop-up type is switched on along with a point, so that the engine has something to
        // do after OK.
        child<QCheckBox>(dialog, QStringLiteral("popupCheckBox"))->click();
        // A fresh point has no sound yet; one is chosen before it is switched on.
        child<QComboBox>(dialog, QStringLiteral("endPointSoundList"))->setCurrentIndex(0);
        child<QCheckBox>(dialog, QStringLiteral("endPointCheckBox"))->click();
        child<QPushButton>(dialog, QStringLiteral("okButton"))->click();
    });
    // True means the change was accepted; only then do the settings hold the four points the
    // dialog writes.
    QVERIFY(commands.openAlarmDialog(nullptr));
    QCOMPARE(config.pointCount(), 4);
    QCOMPARE(config.alarmTypes(), AlarmSettings::PopupAlarm);
    QVERIFY(config.isPointEnabled(0));
    // the change was applied: the engine runs and asks for the running item
    QVERIFY(alarm.isActive());
    QVERIFY(alarm.rearmPending());

    // From here on the name sound means this action and hides the fixture's sound output, which
    // the commands object was already given above.
    QAction sound, email, popup;
    sound.setCheckable(true);
    email.setCheckable(true);
    popup.setCheckable(true);
    // Sets the three check marks from the current alarm types; only the pop-up type was chosen in
    // the dialog.
    commands.checkAlarmTypeActions(&sound, &email, &popup);
    QVERIFY(!sound.isChecked() && !email.isChecked() && popup.isChecked());
    commands.toggleAlarmType(&popup, AlarmSettings::PopupAlarm);
    QVERIFY(!popup.isChecked());
    // The pop-up was the only type, so switching it off leaves none and the engine stops.
    QVERIFY(!alarm.isActive());
    commands.toggleAlarmType(&email, AlarmSettings::EmailAlarm);
    QVERIFY(email.isChecked());
    QCOMPARE(config.alarmTypes(), AlarmSettings::EmailAlarm);
    // One type of any kind is enough to start the engine again, e-mail included.
    QVERIFY(alarm.isActive());
}

void AlarmSettingsDialogTest::placeAlarmStopButton() {
    QWidget window;
    // Made on the heap with a parent, so the window deletes it; the same goes for the button,
    // whichever widget ends up as its parent.
    auto* weekPanel = new QWidget(&window);
    weekPanel->resize(301, 40);
    auto* button = new QPushButton(QStringLiteral("アラーム音 停止"), &window);
    button->resize(90, 25);
    AlarmCommands::placeAlarmStopButton(button, weekPanel);
    QCOMPARE(button->parentWidget(), weekPanel);
    // The button is moved into the panel, one pixel from its right edge and centred in height: 301
    // - 90 - 1 = 210, and 15 / 2 rounds down to 7.
    QCOMPARE(button->pos(), QPoint(301 - 90 - 1, (40 - 25) / 2));
}

QTEST_MAIN(AlarmSettingsDialogTest)
#include "alarm_settings_dialog_test.moc"
