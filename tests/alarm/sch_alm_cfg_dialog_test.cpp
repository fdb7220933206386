#include "alarm_commands.h"
#include "message_window.h"
#include "recording_sound_out.h"
#include "sch_alarm.h"
#include "sch_alarm_config.h"
#include "sch_alm_cfg_dialog.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Searches the whole tree below parent for an object with both this name and this type, so a
// control of another class counts as missing. qFatal ends the program, which is why callers use
// the result without a null check.
template <typename T> T* child(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The position in this table is the point index used by the configuration, and the text is the
// prefix of that row's control names: row(1, "CheckBox") gives "Sch5MinCheckBox". Reordering the
// entries would pair rows with the wrong points.
const char* const kRows[4] = {"SchEnd", "Sch5Min", "Sch10Min", "SchUserMin"};

QString row(int i, const char* suffix) {
    return QLatin1String(kRows[i]) + QLatin1String(suffix);
}

// Gives each caller its own copy with four points. Points 0 and 3 are enabled, and point 1 alone
// plays a file. The e-mail bit and the reserved text are set so that a test can see applyTo remove
// them.
JSchAlarmConfig filledConfig() {
    JSchAlarmConfig config(4);
    config.setAlarmTypes(JSchAlarmConfig::SoundAlarm | JSchAlarmConfig::EmailAlarm);
    const int leads[4] = {0, 5, 10, 20};
    for (int i = 0; i < 4; ++i) {
        config.setLeadMinutes(i, leads[i]);
        config.setSoundName(i, QStringLiteral("AlarmBell"));
    }
    config.setPointEnabled(0, true);
    config.setPointEnabled(3, true);
    config.setSoundSource(1, 1);
    config.setSoundFile(1, QStringLiteral("/sounds/gong.wav"));
    config.setReservedTextA(QStringLiteral("kept until OK"));
    return config;
}

} // namespace

class AlarmConfigDialogTest : public QObject {
    Q_OBJECT
private slots:
    void freshConfigurationWritesFourPoints();
    void loadsAndAppliesASettledConfiguration();
    void userMinutesBox_data();
    void userMinutesBox();
    void deleteInAFileBoxForgetsThePath();
    void otherKeysInAFileBoxAskForTheButton();
    void fileButtonChoosesAFile();
    void reviewsPlayAndStop();
    void fileReviewErrors();
    void cancelReportsNoChange();
    void commandsOpenTheDialogAndSwitchTypes();
    void placeAlarmStopButton();

private:
    // The dialogs get the addresses of these three, so they have to outlive every dialog; each
    // dialog is local to a test or to the call that opens it.
    RecordingSoundOut sound;
    ScriptedFileDialogs files;
    ScriptedPrompter prompter;
};

// A default-built configuration has to show four rows with nothing chosen, and applying it
// untouched has to write four complete points.
void AlarmConfigDialogTest::freshConfigurationWritesFourPoints() {
    JSchAlarmConfig fresh;
    TJSchAlmCfgDialog dialog(nullptr, &fresh, 0, &sound, &files, &prompter);
    QCOMPARE(dialog.size(), QSize(491, 339));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("アラーム設定"));
    QCOMPARE(child<QCheckBox>(&dialog, QStringLiteral("SchUserMinCheckBox"))->text(),
             QStringLiteral("                分前"));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!child<QCheckBox>(&dialog, row(i, "CheckBox"))->isChecked());
        // Index -1 means that no sound is selected, although the list offers five; the empty
        // soundName checked further down comes from this.
        QCOMPARE(child<QComboBox>(&dialog, row(i, "ComboBox"))->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(&dialog, row(i, "ComboBox"))->count(), 5);
    }
    // A lead of -1 stands for minutes not set. The box shows it as it is, and the row's check box
    // stays disabled until there is a usable number.
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("UserMinEdit"))->text(),
             QStringLiteral("-1"));
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("SchUserMinCheckBox"))->isEnabled());
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("AlarmCheckBox"))->isChecked());

    JSchAlarmConfig out;
    dialog.applyTo(&out);
    QCOMPARE(out.pointCount(), 4);
    QCOMPARE(out.alarmTypes(), 0);
    const int leads[4] = {0, 5, 10, -1};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(out.leadMinutes(i), leads[i]);
        QCOMPARE(out.soundSource(i), 0);
        QCOMPARE(out.soundName(i), QString()); // what the list shows: nothing
        QVERIFY(!out.isPointEnabled(i));
    }
}

// First checks that each setting reaches its control, then makes one click and checks the whole
// written result. The file box shows only the file name and keeps the full path in its tooltip.
void AlarmConfigDialogTest::loadsAndAppliesASettledConfiguration() {
    const JSchAlarmConfig config = filledConfig();
    TJSchAlmCfgDialog dialog(nullptr, &config, 0, &sound, &files, &prompter);
    QVERIFY(child<QCheckBox>(&dialog, QStringLiteral("AlarmCheckBox"))->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("PopupCheckBox"))->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, QStringLiteral("Sch5MinFileRButton"))->isChecked());
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("Sch5MinEdit"))->text(),
             QStringLiteral("gong.wav"));
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("Sch5MinEdit"))->toolTip(),
             QStringLiteral("/sounds/gong.wav"));
    QCOMPARE(child<QComboBox>(&dialog, QStringLiteral("SchEndComboBox"))->currentText(),
             QStringLiteral("AlarmBell"));
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("UserMinEdit"))->text(),
             QStringLiteral("20"));

    child<QCheckBox>(&dialog, QStringLiteral("PopupCheckBox"))->click();
    QVERIFY(dialog.modified());
    // Starts from the filled configuration, not an empty one, so that the e-mail bit and the
    // reserved text are there to be removed. Sound stays, Popup is added by the click, and Email
    // goes.
    JSchAlarmConfig out = filledConfig();
    dialog.applyTo(&out);
    // the e-mail bit is cleared, the reserved texts emptied
    QCOMPARE(out.alarmTypes(), JSchAlarmConfig::SoundAlarm | JSchAlarmConfig::PopupAlarm);
    QCOMPARE(out.reservedTextA(), QString());
    QCOMPARE(out.soundSource(1), 1);
    QCOMPARE(out.soundFile(1), QStringLiteral("/sounds/gong.wav"));
    QCOMPARE(out.leadMinutes(3), 20);
    QVERIFY(out.isPointEnabled(0) && out.isPointEnabled(3) && !out.isPointEnabled(1));
}

// Each row gives the keys, the text the box should then show, whether the row's check box is
// usable, and the lead written. An empty box gives -1 while a typed 0 is a valid lead of 0.
void AlarmConfigDialogTest::userMinutesBox_data() {
    QTest::addColumn<QString>("typed"); // keys typed after clearing the box
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("lead");
    QTest::newRow("empty") << QString() << QString() << false << -1;
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0") << true << 0;
    QTest::newRow("two digits") << QStringLiteral("45") << QStringLiteral("45") << true << 45;
    // The third key is dropped: 1 and 2 fill the box, 3 has no room, and the lead is 12.
    QTest::newRow("at most two") << QStringLiteral("123") << QStringLiteral("12") << true << 12;
    QTest::newRow("letters refused") << QStringLiteral("a7-") << QStringLiteral("7") << true << 7;
}

void AlarmConfigDialogTest::userMinutesBox() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);
    QFETCH(int, lead);
    const JSchAlarmConfig config = filledConfig();
    TJSchAlmCfgDialog dialog(nullptr, &config, 0, &sound, &files, &prompter);
    auto* edit = child<QLineEdit>(&dialog, QStringLiteral("UserMinEdit"));
    // The box loads with 20, which already fills its two places, so it has to be emptied before
    // typed keys can get in. In the "empty" row this deletion is the only edit, and it must count
    // as a change by itself.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    QVERIFY(dialog.modified());
    QCOMPARE(child<QCheckBox>(&dialog, QStringLiteral("SchUserMinCheckBox"))->isEnabled(), enabled);
    JSchAlarmConfig out;
    dialog.applyTo(&out);
    QCOMPARE(out.leadMinutes(3), lead);
}

void AlarmConfigDialogTest::deleteInAFileBoxForgetsThePath() {
    const JSchAlarmConfig config = filledConfig();
    TJSchAlmCfgDialog dialog(nullptr, &config, 0, &sound, &files, &prompter);
    auto* edit = child<QLineEdit>(&dialog, QStringLiteral("Sch5MinEdit"));
    // The "-1" left as a lone minus sign counts as an empty box.
    auto* minutes = child<QLineEdit>(&dialog, QStringLiteral("UserMinEdit"));
    minutes->setText(QStringLiteral("-1"));
    // Puts the cursor behind the 1 with nothing selected, so that Backspace removes just that
    // digit and leaves the minus sign.
    minutes->end(false);
    QTest::keyClick(minutes, Qt::Key_Backspace);
    QCOMPARE(minutes->text(), QStringLiteral("-"));
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("SchUserMinCheckBox"))->isEnabled());

    // One Delete empties the whole box and its tooltip, where a plain line edit would remove a
    // single character.
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(edit->toolTip(), QString());
    JSchAlarmConfig out;
    dialog.applyTo(&out);
    QCOMPARE(out.soundFile(1), QString());
    QCOMPARE(out.leadMinutes(3), -1);
    // The prompter is shared and not cleared here, so this also relies on the tests declared
    // earlier having asked nothing.
    QVERIFY(prompter.asked.isEmpty());
}

void AlarmConfigDialogTest::otherKeysInAFileBoxAskForTheButton() {
    const JSchAlarmConfig config = filledConfig();
    TJSchAlmCfgDialog dialog(nullptr, &config, 0, &sound, &files, &prompter);
    // Drops prompts recorded by earlier tests, since the count below must be exactly one: none for
    // Left and one for X.
    prompter.asked.clear();
    auto* edit = child<QLineEdit>(&dialog, QStringLiteral("Sch5MinEdit"));
    QTest::keyClick(edit, Qt::Key_Left); // moving about says nothing
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].title, QStringLiteral("エラー"));
    QCOMPARE(prompter.asked[0].text, QStringLiteral("ファイル選択ボタンで指定してください。"));
    QCOMPARE(edit->text(), QStringLiteral("gong.wav"));
}

void AlarmConfigDialogTest::fileButtonChoosesAFile() {
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("bell.mp3"));
    QFile file(chosen);
    // Opening for writing creates the file. It may stay empty, but it has to exist, as the missing
    // gone.wav further down is refused.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const JSchAlarmConfig config = filledConfig();
    QWidget owner;
    TJSchAlmCfgDialog dialog(&owner, &config, 0, &sound, &files, &prompter);
    files.requests.clear();
    // The answer is queued before the click because the scripted chooser replies during it.
    files.queueFileName(chosen);
    child<QToolButton>(&dialog, QStringLiteral("Sch5MinFileOpenSButton"))->click();
    QCOMPARE(files.requests.size(), 1);
    // The chooser is started from the text shown in the box, not from the full path.
    QCOMPARE(files.requests[0].directory, QStringLiteral("gong.wav"));
    QVERIFY(files.requests[0].filter.startsWith(
        QStringLiteral("再生可能 ファイル (*.wav *.mp3);;WAV ファイル (*.wav)")));
    QCOMPARE(child<QLineEdit>(&dialog, QStringLiteral("Sch5MinEdit"))->text(),
             QStringLiteral("bell.mp3"));
    // Choosing a file does not set modified, yet applyTo still writes the new path, as the end of
    // this test shows.
    QVERIFY(!dialog.modified());

    // a file that is not there: an error window, the setting stays
    files.queueFileName(dir.filePath(QStringLiteral("gone.wav")));
    // A double click in the box opens the same chooser as the button.
    QTest::mouseDClick(child<QLineEdit>(&dialog, QStringLiteral("Sch5MinEdit")), Qt::LeftButton);
    QVERIFY(dialog.errorWindow());
    // The error window hangs on the dialog's parent, not on the dialog itself. The owner is
    // declared before the dialog and so is destroyed after it.
    QCOMPARE(dialog.errorWindow()->parentWidget(), &owner);
    QCOMPARE(dialog.errorWindow()->windowTitle(), QStringLiteral("アラーム エラー"));
    JSchAlarmConfig out;
    dialog.applyTo(&out);
    QCOMPARE(out.soundFile(1), chosen);
}

// One review runs at a time, and the tooltip tells which row has it. The test starts one, switches
// rows, stops by button, and then lets the timer stop it.
void AlarmConfigDialogTest::reviewsPlayAndStop() {
    const JSchAlarmConfig config = filledConfig();
    TJSchAlmCfgDialog dialog(nullptr, &config, 0, &sound, &files, &prompter);
    sound.played.clear();
    auto* endButton = child<QToolButton>(&dialog, QStringLiteral("SchEndReproButton"));
    auto* tenButton = child<QToolButton>(&dialog, QStringLiteral("Sch10MinReproButton"));
    auto* timer = child<QTimer>(&dialog, QStringLiteral("Timer1"));
    // Gives the first row a different sound from the third, so the recorded names and the timer
    // intervals (4500 and 10000 ms) tell which row is playing.
    child<QComboBox>(&dialog, QStringLiteral("SchEndComboBox"))->setCurrentIndex(1);
    QCOMPARE(endButton->toolTip(), QStringLiteral("視聴"));

    endButton->click();
    QCOMPARE(sound.played, QStringList({"builtin:Chime_2"}));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 4500);
    QCOMPARE(endButton->toolTip(), QStringLiteral("視聴停止"));

    // another row's button switches the review over
    tenButton->click();
    QCOMPARE(sound.played.last(), QStringLiteral("builtin:AlarmBell"));
    QCOMPARE(timer->interval(), 10000);
    QCOMPARE(endButton->toolTip(), QStringLiteral("視聴"));
    QCOMPARE(tenButton->toolTip(), QStringLiteral("視聴停止"));

    // the same button again stops it
    const int stopsBefore = sound.stops;
    tenButton->click();
    // Compared with the count just before the click, because the counter is shared and has been
    // running since earlier reviews.
    QCOMPARE(sound.stops, stopsBefore + 1);
    QVERIFY(!sound.isPlaying());
    QVERIFY(!timer->isActive());
    QCOMPARE(tenButton->toolTip(), QStringLiteral("視聴"));

    // the review timer ends a built-in review
    endButton->click();
    QVERIFY(sound.isPlaying());
    // Raises the signal by name instead of waiting 4.5 seconds. With a direct connection the
    // dialog's handler has finished before the next line checks the sound.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QVERIFY(!sound.isPlaying());
    QCOMPARE(endButton->toolTip(), QStringLiteral("視聴"));
}

// The third constructor argument is 1 here and 0 in the other tests; it selects the English texts
// in place of the Japanese ones.
void AlarmConfigDialogTest::fileReviewErrors() {
    const JSchAlarmConfig config = filledConfig();
    TJSchAlmCfgDialog dialog(nullptr, &config, 1, &sound, &files, &prompter);
    auto* button = child<QToolButton>(&dialog, QStringLiteral("Sch5MinReproButton"));
    sound.fileResult = SoundOut::Result::NotPlayable;
    button->click();
    QVERIFY(dialog.errorWindow());
    QCOMPARE(dialog.errorWindow()->windowTitle(), QStringLiteral("Alarm Error "));
    QCOMPARE(dialog.errorWindow()->findChild<QLabel*>(QStringLiteral("MessageLabel"))->text(),
             QStringLiteral("The alarm sound file cannot be reproduced."));
    QCOMPARE(button->toolTip(), QStringLiteral("Sound Review"));
    sound.fileResult = SoundOut::Result::Played;
    button->click(); // a failed review leaves nothing to stop: the click tries again
    QCOMPARE(sound.played.last(), QStringLiteral("file:/sounds/gong.wav"));
    QCOMPARE(button->toolTip(), QStringLiteral("Stop Sound Review"));
}

void AlarmConfigDialogTest::cancelReportsNoChange() {
    JSchAlarmConfig config = filledConfig();
    const JSchAlarmConfig before = config;
    JSchAlarm alarm;
    AlarmCommands commands(config, alarm, &sound, &files, &prompter);
    // openAlarmDialog does not return until the dialog closes, so this has to be queued first; the
    // dialog's own event loop then runs it.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TJSchAlmCfgDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        child<QCheckBox>(dialog, QStringLiteral("PopupCheckBox"))->click();
        QVERIFY(dialog->modified());
        child<QPushButton>(dialog, QStringLiteral("CancelButton"))->click();
        // Cancel takes back the modified mark set by the click, and openAlarmDialog then returns
        // false with the configuration equal to the copy taken before.
        QVERIFY(!dialog->modified());
    });
    QVERIFY(!commands.openAlarmDialog(nullptr));
    QVERIFY(config == before);
}

void AlarmConfigDialogTest::commandsOpenTheDialogAndSwitchTypes() {
    JSchAlarmConfig config; // fresh: no points yet
    JSchAlarm alarm;
    // The engine and the commands work on the same configuration object, so what the dialog writes
    // is what the engine reads.
    alarm.setConfig(&config);
    AlarmCommands commands(config, alarm, &sound, &files, &prompter);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TJSchAlmCfgDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        child<QCheckBox>(dialog, QStringLiteral("PopupCheckBox"))->click();
        child<QCheckBox>(dialog, QStringLiteral("SchEndCheckBox"))->click();
        child<QPushButton>(dialog, QStringLiteral("OKButton"))->click();
    });
    QVERIFY(commands.openAlarmDialog(nullptr));
    QCOMPARE(config.pointCount(), 4);
    QCOMPARE(config.alarmTypes(), JSchAlarmConfig::PopupAlarm);
    QVERIFY(config.isPointEnabled(0));
    // the change was applied: the engine runs and asks for the running item
    QVERIFY(alarm.isActive());
    QVERIFY(alarm.rearmPending());

    // These local names hide the sound member from here on; commands already holds the member's
    // address and is not affected.
    QAction sound, email, popup;
    sound.setCheckable(true);
    email.setCheckable(true);
    popup.setCheckable(true);
    // Sets the three check marks from the configuration, where only the pop-up type is on after
    // the dialog.
    commands.ALARM_MenuClick(&sound, &email, &popup);
    QVERIFY(!sound.isChecked() && !email.isChecked() && popup.isChecked());
    commands.toggleAlarmType(&popup, JSchAlarmConfig::PopupAlarm);
    QVERIFY(!popup.isChecked());
    // The pop-up was the last type switched on, and with no type left the engine stops. Switching
    // e-mail on starts it again.
    QVERIFY(!alarm.isActive());
    commands.toggleAlarmType(&email, JSchAlarmConfig::EmailAlarm);
    QVERIFY(email.isChecked());
    QCOMPARE(config.alarmTypes(), JSchAlarmConfig::EmailAlarm);
    QVERIFY(alarm.isActive());
}

void AlarmConfigDialogTest::placeAlarmStopButton() {
    QWidget window;
    auto* weekPanel = new QWidget(&window);
    weekPanel->resize(301, 40);
    auto* button = new QPushButton(QStringLiteral("アラーム音 停止"), &window);
    button->resize(90, 25);
    AlarmCommands::placeAlarmStopButton(button, weekPanel);
    QCOMPARE(button->parentWidget(), weekPanel);
    // Right-aligned with one pixel to spare and centred vertically: x is 301 - 90 - 1 = 210, and y
    // is 15 / 2 = 7 in whole numbers.
    QCOMPARE(button->pos(), QPoint(301 - 90 - 1, (40 - 25) / 2));
}

QTEST_MAIN(AlarmConfigDialogTest)
#include "sch_alm_cfg_dialog_test.moc"
