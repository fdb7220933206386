// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_settings_dialog.h"

#include "alarm_error_window.h"
#include "alarm_reach_panel.h"
#include "alarm_settings.h"
#include "built_in_alarm_sounds.h"
#include "dialog_start_path.h"
#include "file_dialogs.h"
#include "fonts.h"
#include "message_catalogue.h"
#include "message_window.h"
#include "prompter.h"
#include "sound_out.h"
#include "sound_result_message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QValidator>

namespace {

// Lets the user edit the alarm settings and listen to the sounds. The constructor builds the form,
// sets the texts and loads the settings into the controls; applyTo later writes the controls into
// a settings object. Four rows of like controls share one index, which also selects the file path
// in soundFiles_ and the row under review in reviewPoint_, where kPoints means none. A review runs
// from onPlayClicked to stopReview, which a click, a timer, a failure or closing can reach.
// Accepting passes through done(), which refuses a point without a sound.
const int kLeads[AlarmSettingsDialog::kPoints] = {0, 5, 10, 15};

struct RowNames {
    const char* panel;
    const char* prefix; // of the row's control names: endPointCheckBox, ...
};
const RowNames kRowNames[AlarmSettingsDialog::kPoints] = {
    {"endPointPanel", "endPoint"},
    {"fiveMinutePointPanel", "fiveMinutePoint"},
    {"tenMinutePointPanel", "tenMinutePoint"},
    {"userMinutePointPanel", "userMinutePoint"}};

// "Text|*.a;*.b|..." pairs become Qt's "Text (*.a *.b);;...": Qt reads the patterns from the
// parentheses, where the commas of the shown text would spoil them.
QString qtFilter(const QString& pipeFilter) {
    // Takes the parts in pairs: "Reproduce-able files (*.wav, *.mp3)" and "*.wav;*.mp3" give
    // "Reproduce-able files (*.wav *.mp3)". A last part without a partner is dropped.
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        const qsizetype open = text.lastIndexOf(QLatin1Char('('));
        if (open >= 0)
            text.truncate(open);
        filters << text.trimmed() + QStringLiteral(" (") +
                       QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

// Digits only, at most two; the "-1" shown for an unset user point may be edited away.
class UserMinutesValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // Empty text and a lone "-" are Acceptable and not just Intermediate, since they are valid
        // ways to say that no time is set; userMinutes() reads both as -1.
        static const QRegularExpression digits(QStringLiteral("^[0-9]{0,2}$"));
        if (digits.match(input).hasMatch() || input == QLatin1String("-1") ||
            input == QLatin1String("-"))
            return Acceptable;
        return Invalid;
    }
};

} // namespace

AlarmSettingsDialog::AlarmSettingsDialog(QWidget* owner, const AlarmSettings* config,
                                         SoundOut* sound, FileDialogs* fileDialogs,
                                         Prompter* prompter)
    : QDialog(owner), sound_(sound), fileDialogs_(fileDialogs), prompter_(prompter) {
    setObjectName(QStringLiteral("AlarmSettingsDialog"));
    setFont(fonts::font(QStringLiteral("Tahoma"), -11));
    buildForm();
    setTexts();
    loadFrom(config);
    // Comes after loading, so that filling the controls does not count as a change by the user.
    modified_ = false;
    reviewTimer_ = new QTimer(this);
    reviewTimer_->setObjectName(QStringLiteral("reviewTimer"));
    // Ends the review of a built-in sound after its known length; it fires once for each start.
    reviewTimer_->setSingleShot(true);
    connect(reviewTimer_, &QTimer::timeout, this, &AlarmSettingsDialog::stopReview);
    fileReviewWatch_ = new QTimer(this);
    // A sound file has no known length here, so while one is reviewed the player is asked every
    // 250 ms whether it still plays.
    fileReviewWatch_->setInterval(250);
    connect(fileReviewWatch_, &QTimer::timeout, this, &AlarmSettingsDialog::checkReviewEnd);
}

AlarmSettingsDialog::~AlarmSettingsDialog() {
    // The child controls are deleted only later, by the base class destructor, so stopReview can
    // still reset the buttons. Without this call a review's sound could go on after the dialog is
    // gone.
    stopReview();
}

MessageWindow* AlarmSettingsDialog::errorWindow() const {
    return errorWindow_;
}

AlarmSettingsDialog::PointRow AlarmSettingsDialog::buildRow(QWidget* parent, int index, int top) {
    const QString prefix = QLatin1String(kRowNames[index].prefix);
    PointRow row;
    // Each row gets a panel of its own because radio buttons with the same parent exclude each
    // other: in a shared parent, picking a source in one row would clear the choice in the other
    // three.
    row.panel = new QWidget(parent);
    row.panel->setObjectName(QLatin1String(kRowNames[index].panel));
    row.panel->setGeometry(4, top, 467, 50);

    row.check = new QCheckBox(row.panel);
    row.check->setObjectName(prefix + QStringLiteral("CheckBox"));
    row.check->setGeometry(6, 4, 150, 20);
    connect(row.check, &QCheckBox::clicked, this, &AlarmSettingsDialog::markModified);
    // clicked, unlike toggled, is not sent by setChecked, so neither loading the settings nor
    // switching the box off in refuseSilentPoint leads back here.
    connect(row.check, &QCheckBox::clicked, this, [this, index] { refuseSilentPoint(index); });

    row.playButton = new QToolButton(row.panel);
    row.playButton->setObjectName(prefix + QStringLiteral("PlayButton"));
    row.playButton->setGeometry(158, 10, 30, 30);
    connect(row.playButton, &QToolButton::clicked, this, [this, index] { onPlayClicked(index); });

    row.builtInRadio = new QRadioButton(row.panel);
    row.builtInRadio->setObjectName(prefix + QStringLiteral("BuiltInSoundRadio"));
    row.builtInRadio->setGeometry(196, 4, 18, 20);
    row.builtInRadio->setChecked(true);

    row.soundList = new QComboBox(row.panel);
    row.soundList->setObjectName(prefix + QStringLiteral("SoundList"));
    row.soundList->setGeometry(216, 2, 170, 22);
    // The entry's text doubles as the stored sound name: applyTo saves it and loadFrom looks it up
    // again.
    for (const BuiltInAlarmSound& builtIn : BuiltInAlarmSounds)
        row.soundList->addItem(QString::fromUtf16(builtIn.name));
    row.soundList->installEventFilter(this);
    // Stays hidden: as the list's buddy it gives the list a name for screen readers, filled in by
    // nameControls.
    row.soundListLabel = new QLabel(row.panel);
    row.soundListLabel->hide();
    row.soundListLabel->setBuddy(row.soundList);

    row.fileRadio = new QRadioButton(row.panel);
    row.fileRadio->setObjectName(prefix + QStringLiteral("SoundFileRadio"));
    row.fileRadio->setGeometry(196, 27, 18, 20);

    row.fileEdit = new QLineEdit(row.panel);
    row.fileEdit->setObjectName(prefix + QStringLiteral("SoundFileEdit"));
    row.fileEdit->setGeometry(216, 27, 212, 20);
    // Shows only the file name; the full path is in soundFiles_. The event filter answers keys and
    // double clicks in the box.
    row.fileEdit->setReadOnly(true);
    row.fileEdit->setAlignment(Qt::AlignLeft);
    // Keeps file names reading from the left when the dialog is laid out right to left.
    row.fileEdit->setLayoutDirection(Qt::LeftToRight);
    row.fileEdit->installEventFilter(this);

    row.fileButton = new QToolButton(row.panel);
    row.fileButton->setObjectName(prefix + QStringLiteral("ChooseSoundFileButton"));
    row.fileButton->setGeometry(432, 25, 28, 24);
    row.fileButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    connect(row.fileButton, &QToolButton::clicked, this,
            [this, index] { openAlarmConfigDialog(index); });
    return row;
}

void AlarmSettingsDialog::buildForm() {
    auto* configPanel = new QWidget(this);
    configPanel->setObjectName(QStringLiteral("alarmPointsPanel"));
    // With AlarmReachPanel::Height at 82 the form is 421 pixels tall. The reach panel covers 304
    // to 386 and the buttons 388 to 414, so a taller reach panel moves the buttons and the
    // dialog's lower edge by itself.
    configPanel->setGeometry(0, 0, 491, 339 + AlarmReachPanel::Height);

    configLabel_ = new QLabel(configPanel);
    configLabel_->setObjectName(QStringLiteral("alarmPointsLabel"));
    configLabel_->setGeometry(0, 0, 491, 20);
    configLabel_->setAutoFillBackground(true);
    configLabel_->setAlignment(Qt::AlignCenter);
    QPalette titlePalette = configLabel_->palette();
    titlePalette.setColor(QPalette::Window, Qt::gray);
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    configLabel_->setPalette(titlePalette);

    auto* typePanel = new QWidget(configPanel);
    typePanel->setObjectName(QStringLiteral("alarmTypePanel"));
    typePanel->setGeometry(8, 26, 475, 30);
    onOffLabel_ = new QLabel(typePanel);
    onOffLabel_->setObjectName(QStringLiteral("alarmOnOffLabel"));
    onOffLabel_->setGeometry(8, 7, 110, 16);
    alarmCheck_ = new QCheckBox(typePanel);
    alarmCheck_->setObjectName(QStringLiteral("alarmCheckBox"));
    alarmCheck_->setGeometry(124, 6, 110, 18);
    popupCheck_ = new QCheckBox(typePanel);
    popupCheck_->setObjectName(QStringLiteral("popupCheckBox"));
    popupCheck_->setGeometry(244, 6, 130, 18);
    connect(alarmCheck_, &QCheckBox::clicked, this, &AlarmSettingsDialog::markModified);
    connect(popupCheck_, &QCheckBox::clicked, this, &AlarmSettingsDialog::markModified);

    auto* soundPanel = new QWidget(configPanel);
    soundPanel->setObjectName(QStringLiteral("alarmSoundPanel"));
    soundPanel->setGeometry(8, 62, 475, 238);
    auto* soundLabel = new QLabel(tr("Alarm Timing / Sound"), soundPanel);
    soundLabel->setObjectName(QStringLiteral("alarmSoundLabel"));
    soundLabel->setGeometry(0, 0, 475, 18);
    // Rows are 50 high and 54 apart, so the last one starts at 184 and ends at 234, inside the
    // panel's 238.
    for (int i = 0; i < kPoints; ++i)
        rows_[size_t(i)] = buildRow(soundPanel, i, 22 + i * 54);

    // The user minutes sit inside the user row's check box text, which leaves room for them.
    userMinEdit_ = new QLineEdit(rows_[3].panel);
    userMinEdit_->setObjectName(QStringLiteral("userMinutesEdit"));
    userMinEdit_->setGeometry(26, 4, 26, 20);
    userMinEdit_->setAlignment(Qt::AlignCenter);
    userMinEdit_->setMaxLength(2);
    userMinEdit_->setValidator(new UserMinutesValidator(userMinEdit_));
    userMinEdit_->raise();
    userMinEdit_->installEventFilter(this);
    // textChanged is also sent when code changes the text, so the row's check box follows setTexts
    // and loadFrom as well as typing.
    connect(userMinEdit_, &QLineEdit::textChanged, this, &AlarmSettingsDialog::onUserMinutesEdited);

    // How alarms reach the user, between the points and the dialog's buttons.
    reachPanel_ = new AlarmReachPanel(configPanel);
    reachPanel_->move(8, 304);
    connect(reachPanel_, &AlarmReachPanel::edited, this, &AlarmSettingsDialog::markModified);
    const int bottomRow = 306 + AlarmReachPanel::Height;

    stopPlayButton_ = new QPushButton(configPanel);
    stopPlayButton_->setObjectName(QStringLiteral("stopPlayButton"));
    stopPlayButton_->setGeometry(8, bottomRow, 26, 26);
    stopPlayButton_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    stopPlayButton_->hide();
    stopPlayButton_->setEnabled(false);
    connect(stopPlayButton_, &QPushButton::clicked, this, &AlarmSettingsDialog::stopReview);
    reviewStopLabel_ = new QLabel(configPanel);
    reviewStopLabel_->setObjectName(QStringLiteral("stopPlayLabel"));
    reviewStopLabel_->setGeometry(38, bottomRow + 5, 120, 16);
    reviewStopLabel_->hide();
    filePathCheck_ = new QCheckBox(tr("  Sound File Paths"), configPanel);
    filePathCheck_->setObjectName(QStringLiteral("soundFilePathCheckBox"));
    filePathCheck_->setGeometry(120, bottomRow + 4, 170, 18);
    filePathCheck_->hide();
    filePathCheck_->setEnabled(false);
    connect(filePathCheck_, &QCheckBox::clicked, this, [this] {
        for (int i = 0; i < kPoints; ++i)
            showSoundFile(i);
    });

    auto* okButton = new QPushButton(tr("OK"), configPanel);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(316, bottomRow, 80, 26);
    okButton->setDefault(true);
    // accept() and reject() both end in done(), which can keep the dialog open after OK and stops
    // a running review when it closes.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancelButton = new QPushButton(configPanel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(403, bottomRow, 80, 26);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(configPanel->size());
}

void AlarmSettingsDialog::setTexts() {
    setWindowTitle(tr("Alarm Configuration"));
    configLabel_->setText(windowTitle());
    rows_[0].check->setText(tr("   End"));
    rows_[1].check->setText(tr("    5min before"));
    rows_[2].check->setText(tr("   10min before"));
    rows_[3].check->setText(tr("            min before"));
    onOffLabel_->setText(tr("Alarm Type"));
    alarmCheck_->setText(tr(" Sound"));
    popupCheck_->setText(tr(" Popup"));
    userMinEdit_->setText(QStringLiteral("15"));
    reviewStopLabel_->setText(tr("Stop Sound Review"));
    findChild<QPushButton*>(QStringLiteral("cancelButton"))->setText(tr("Cancel"));
    // The captions have to be set before this loop, because setReviewButton builds accessible
    // names from them; nameControls comes last because it reads the tooltip set here.
    for (int i = 0; i < kPoints; ++i) {
        setReviewButton(i, false);
        rows_[size_t(i)].fileButton->setToolTip(tr("Open Sound File"));
    }
    nameControls();
}

QString AlarmSettingsDialog::pointName(int row) const {
    // The own-minutes row's caption leaves a gap for its minutes field.
    return row == 3 ? tr("Own minutes before") : rows_[size_t(row)].check->text().trimmed();
}

void AlarmSettingsDialog::nameControls() {
    // Most of a row's controls have no caption of their own: each is named by its alarm
    // point and its part, so a screen reader tells the four rows apart.
    for (int i = 0; i < kPoints; ++i) {
        const PointRow& row = rows_[size_t(i)];
        const QString point = pointName(i);
        row.builtInRadio->setAccessibleName(tr("%1: built-in sound").arg(point));
        row.soundListLabel->setText(tr("%1: built-in sound list").arg(point));
        row.fileRadio->setAccessibleName(tr("%1: sound file").arg(point));
        row.fileEdit->setAccessibleName(tr("%1: sound file name").arg(point));
        row.fileButton->setAccessibleName(tr("%1: Open Sound File").arg(point));
        row.playButton->setAccessibleName(tr("%1: %2").arg(point, row.playButton->toolTip()));
    }
    rows_[3].check->setAccessibleName(pointName(3));
    userMinEdit_->setAccessibleName(tr("Own minutes"));
    reviewStopLabel_->setBuddy(stopPlayButton_);
}

void AlarmSettingsDialog::loadFrom(const AlarmSettings* config) {
    // Without settings the form keeps what buildForm and setTexts gave it: the built-in sound
    // source chosen and 15 own minutes.
    if (!config)
        return;
    alarmCheck_->setChecked(config->alarmTypes() & AlarmSettings::SoundAlarm);
    popupCheck_->setChecked(config->alarmTypes() & AlarmSettings::PopupAlarm);
    for (int i = 0; i < kPoints; ++i) {
        PointRow& row = rows_[size_t(i)];
        row.check->setChecked(config->isPointEnabled(i));
        const bool fromFile = config->soundSource(i) == 1;
        row.fileRadio->setChecked(fromFile);
        row.builtInRadio->setChecked(!fromFile);
        const QString name = config->soundName(i);
        // An empty name or one not in the list gives index -1, a list with nothing selected;
        // rowHasSound then treats the row as silent unless a file is chosen.
        row.soundList->setCurrentIndex(name.isEmpty() ? -1 : row.soundList->findText(name));
        soundFiles_[size_t(i)] = config->soundFile(i);
        showSoundFile(i);
    }
    userMinEdit_->setText(QString::number(config->leadMinutes(3)));
    // setText sends no signal when the text is unchanged, as with a stored 15 after setTexts, so
    // the check box is updated explicitly.
    onUserMinutesEdited();
    reachPanel_->loadFrom(*config);
}

int AlarmSettingsDialog::userMinutes() const {
    // Empty, or only what is left of the "-1" of an unset point: no time set.
    bool ok = false;
    const int minutes = userMinEdit_->text().toInt(&ok);
    // "7" gives 7, while "", "-" and "-1" all give -1.
    return ok && minutes >= 0 ? minutes : -1;
}

void AlarmSettingsDialog::onUserMinutesEdited() {
    // The check mark itself is kept while the box is disabled; a point saved as on with time -1 is
    // left out by enabledLeadMinutes().
    rows_[3].check->setEnabled(userMinutes() >= 0);
}

void AlarmSettingsDialog::applyTo(AlarmSettings* config) const {
    if (!config)
        return;
    AlarmSettings result(kPoints);
    qint32 types = 0;
    if (alarmCheck_->isChecked())
        types |= AlarmSettings::SoundAlarm;
    if (popupCheck_->isChecked())
        types |= AlarmSettings::PopupAlarm;
    result.setAlarmTypes(types);
    for (int i = 0; i < kPoints; ++i) {
        const PointRow& row = rows_[size_t(i)];
        result.setPointEnabled(i, row.check->isChecked());
        // Right for the three fixed rows; the 15 given to the last one is replaced after the loop
        // by the user's minutes, or by -1 if none are set.
        result.setLeadMinutes(i, kLeads[i]);
        result.setSoundSource(i, row.fileRadio->isChecked() ? 1 : 0);
        // Name and path are both saved whichever source is chosen, so switching back later finds
        // the other one still there.
        result.setSoundName(i, row.soundList->currentText());
        result.setSoundFile(i, soundFiles_[size_t(i)]);
    }
    result.setLeadMinutes(3, userMinutes());
    reachPanel_->applyTo(result);
    config->copyFrom(result);
}

void AlarmSettingsDialog::showSoundFile(int row) {
    QLineEdit* edit = rows_[size_t(row)].fileEdit;
    const QString& path = soundFiles_[size_t(row)];
    edit->setText(QFileInfo(path).fileName());
    edit->setToolTip(path);
}

void AlarmSettingsDialog::openAlarmConfigDialog(int row) {
    if (row < 0 || row >= kPoints || !fileDialogs_)
        return;
    const QString filter = tr("Reproduce-able files (*.wav, *.mp3)|*.wav;*.mp3|WAV files "
                              "(*.wav)|*.wav|MP3 files (*.mp3)|*.mp3|All Files (*.*)|*.*");
    const QString chosen = fileDialogs_->openFileName(
        tr("Open Sound File"), dialogStartPath({soundFiles_[size_t(row)]}), qtFilter(filter), 0);
    if (chosen.isEmpty())
        return;
    // Checked before anything is stored, so a missing file leaves the old path in place.
    if (!QFileInfo::exists(chosen)) {
        showError(kMsgSoundFileMissing);
        return;
    }
    soundFiles_[size_t(row)] = chosen;
    showSoundFile(row);
}

void AlarmSettingsDialog::handleSoundFileKey(int row, int key, const QString& text) {
    if (key == Qt::Key_Delete) {
        // What the box shows is what OK saves: the path goes with the text.
        soundFiles_[size_t(row)].clear();
        showSoundFile(row);
        return;
    }
    if (text.isEmpty() || !text.at(0).isPrint()) {
        // Backspace carries a control character as its text, so it would pass for a navigation
        // key. It is let through because pressing it is an attempt to edit, which gets the message
        // to choose a file.
        if (key != Qt::Key_Backspace)
            return; // moving about the box, or a key of the dialog itself
    }
    if (prompter_)
        prompter_->inform(message(kMsgErrorTitle), message(kMsgSelectSoundFile), PromptIcon::Error);
}

void AlarmSettingsDialog::onPlayClicked(int row) {
    if (reviewPoint_ == row) {
        stopReview();
        return;
    }
    // Ends a review in another row first and clears its flags, since the code below only sets
    // them.
    stopReview();
    const PointRow& r = rows_[size_t(row)];
    if (r.fileRadio->isChecked()) {
        const QString& path = soundFiles_[size_t(row)];
        if (!path.isEmpty() && sound_) {
            // Nonzero is the number of the error to show. In that case reviewing_ stays false and
            // the button keeps its play icon.
            if (const int error =
                    messageForSoundResult(sound_->playFile(path, reviewFailureHandler()))) {
                showError(error);
            } else {
                reviewing_ = true;
                reviewFromFile_ = true;
                fileReviewWatch_->start();
            }
        }
    } else if (sound_) {
        const QString name = r.soundList->currentText();
        sound_->playBuiltIn(name, reviewFailureHandler());
        reviewing_ = true;
        // The sound may end a little before its review time: the button shows the review.
        if (const int length = reviewMillisecondsOf(name); length > 0) {
            // With a length the timer ends the review, and timedReview_ tells checkReviewEnd to
            // leave it alone.
            reviewTimer_->start(length);
            timedReview_ = true;
        }
    }
    // A review that could not start leaves no row reviewing, so the next click tries again.
    reviewPoint_ = reviewing_ ? row : kPoints;
    setReviewButton(row, reviewing_);
}

// A review that turns out not to play ends with the error window.
SoundOut::FailureHandler AlarmSettingsDialog::reviewFailureHandler() {
    // The handler may outlive the dialog, so it holds a QPointer, which turns null when the dialog
    // is destroyed, and not a bare this.
    return [dialog = QPointer<AlarmSettingsDialog>(this)](SoundOut::Result result) {
        if (!dialog)
            return;
        dialog->stopReview();
        dialog->showError(messageForSoundResult(result));
    };
}

void AlarmSettingsDialog::checkReviewEnd() {
    // The first tick that finds the player idle ends the review, so a button can show the stop
    // icon for about 250 ms after a file is over.
    if (!timedReview_ && sound_ && !sound_->isPlaying())
        stopReview();
}

void AlarmSettingsDialog::stopReview() {
    // Only a review's own sound is stopped: an alarm that is ringing goes on.
    if (reviewing_ && sound_)
        sound_->stop();
    if (fileReviewWatch_)
        fileReviewWatch_->stop();
    // Also run when no review is active: clearing the flags again changes nothing, so callers need
    // not check first.
    reviewing_ = false;
    reviewFromFile_ = false;
    timedReview_ = false;
    reviewPoint_ = kPoints;
    if (reviewTimer_)
        reviewTimer_->stop();
    for (int i = 0; i < kPoints; ++i)
        setReviewButton(i, false);
}

void AlarmSettingsDialog::setReviewButton(int row, bool playing) {
    QToolButton* button = rows_[size_t(row)].playButton;
    button->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
    button->setToolTip(playing ? tr("Stop Sound Review") : tr("Sound Review"));
    // The tooltip changes with the state, so the name a screen reader speaks has to be rebuilt
    // with it, for example "5min before: Stop Sound Review".
    button->setAccessibleName(tr("%1: %2").arg(pointName(row), button->toolTip()));
    button->setProperty("playing", playing);
}

void AlarmSettingsDialog::showError(int messageNumber) {
    // Owned by this modal dialog: owned by the main window it would open behind the dialog,
    // blocked until the dialog closes.
    errorWindow_ = showAlarmError(this, messageNumber);
}

bool AlarmSettingsDialog::rowHasSound(int row) const {
    const PointRow& r = rows_[size_t(row)];
    // Only the chosen source counts: a path left from earlier does not help a row set to a
    // built-in sound, nor a list entry a row set to a file.
    return r.fileRadio->isChecked() ? !soundFiles_[size_t(row)].isEmpty()
                                    : r.soundList->currentIndex() >= 0;
}

bool AlarmSettingsDialog::refuseSilentPoint(int row) {
    QCheckBox* check = rows_[size_t(row)].check;
    if (!check->isChecked() || rowHasSound(row))
        return false;
    check->setChecked(false);
    if (prompter_)
        prompter_->inform(windowTitle(),
                          tr("This alarm point has no sound yet. Choose one of the built-in "
                             "sounds or a sound file for it, then switch it on."),
                          PromptIcon::Warning);
    return true;
}

void AlarmSettingsDialog::done(int result) {
    // A point left on after its sound went (another source chosen, the file box emptied) is
    // refused as switching it on is; the dialog stays open to choose a sound.
    if (result == QDialog::Accepted) {
        for (int i = 0; i < kPoints; ++i) {
            // Stops at the first refused row, so there is one message for each OK. That row's box
            // is now off, so the next OK passes it even if no sound was chosen.
            if (refuseSilentPoint(i))
                return;
        }
    }
    // A cancelled dialog reports no changes; after OK the flag keeps what the user did.
    if (result != QDialog::Accepted)
        modified_ = false;
    stopReview();
    QDialog::done(result);
}

void AlarmSettingsDialog::showEvent(QShowEvent* event) {
    // Only what happens once the dialog appears counts as a change, also when it is shown again.
    modified_ = false;
    QDialog::showEvent(event);
}

bool AlarmSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == userMinEdit_ && event->type() == QEvent::KeyPress) {
        markModified();
        return false;
    }
    for (int i = 0; i < kPoints; ++i) {
        const PointRow& row = rows_[size_t(i)];
        if (watched == row.soundList && event->type() == QEvent::FocusIn) {
            markModified();
        } else if (watched == row.fileEdit) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
                markModified();
                break;
            case QEvent::MouseButtonDblClick:
                openAlarmConfigDialog(i);
                return true;
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                // These keys belong to the dialog: Tab moves the focus, Escape cancels and Enter
                // accepts. Swallowing them with the rest would trap keyboard users in the box.
                if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                    key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
                    key->key() == Qt::Key_Enter)
                    return false;
                handleSoundFileKey(i, key->key(), key->text());
                return true;
            }
            default:
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
