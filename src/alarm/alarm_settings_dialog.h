// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_out.h"

#include <QDialog>
#include <QPointer>
#include <array>

class FileDialogs;
class AlarmSettings;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class MessageWindow;
class AlarmReachPanel;

// The alarm configuration dialog: the sound and pop-up alarm types, and for each of the four
// alarm points (end, 5, 10 and user minutes before the end) whether it is on and which sound
// it plays, a built-in sound or a sound file. Every sound can be reviewed.
class AlarmSettingsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPoints = 4;

    // sound plays the reviews; fileDialogs chooses sound files; prompter shows the message
    // box of a typed file box. None is owned.
    AlarmSettingsDialog(QWidget* owner, const AlarmSettings* config, SoundOut* sound,
                        FileDialogs* fileDialogs, Prompter* prompter);
    ~AlarmSettingsDialog() override;

    void loadFrom(const AlarmSettings* config);
    // Writes four points, the two alarm types and how alarms reach the user into config
    // (the e-mail bit is cleared).
    void applyTo(AlarmSettings* config) const;
    // The user touched a setting (cleared by Cancel).
    bool modified() const { return modified_; }
    // The last error window while it exists.
    MessageWindow* errorWindow() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PointRow {
        QWidget* panel = nullptr;
        QCheckBox* check = nullptr;
        QToolButton* playButton = nullptr;
        QRadioButton* builtInRadio = nullptr;
        QComboBox* soundList = nullptr;
        // Not shown: it names the sound list for screen readers, which take a combo box's
        // value for its name and its label from the label that has it as buddy.
        QLabel* soundListLabel = nullptr;
        QRadioButton* fileRadio = nullptr;
        QLineEdit* fileEdit = nullptr;
        QToolButton* fileButton = nullptr;
    };

    void buildForm();
    PointRow buildRow(QWidget* parent, int index, int top);
    void setTexts();
    // The alarm point a row sets ("End", "5 min before", ...).
    QString pointName(int row) const;
    void nameControls();
    void markModified() { modified_ = true; }
    void onUserMinutesEdited();
    int userMinutes() const;
    void openAlarmConfigDialog(int row);
    void handleSoundFileKey(int row, int key, const QString& text);
    void showSoundFile(int row);
    void onPlayClicked(int row);
    void stopReview();
    SoundOut::FailureHandler reviewFailureHandler();
    void checkReviewEnd();
    void setReviewButton(int row, bool playing);
    void showError(int messageNumber);
    // Whether the row names a sound to play: a built-in one chosen, or a sound file.
    bool rowHasSound(int row) const;
    // A point switched on without a sound would never ring: the switch is undone, and the
    // user is told why. Answers whether the row was refused.
    bool refuseSilentPoint(int row);

    SoundOut* sound_;
    FileDialogs* fileDialogs_;
    Prompter* prompter_;
    bool modified_ = false;
    std::array<QString, kPoints> soundFiles_;
    bool reviewing_ = false;
    bool reviewFromFile_ = false;
    bool timedReview_ = false;
    int reviewPoint_ = kPoints;
    QPointer<MessageWindow> errorWindow_;

    QLabel* configLabel_ = nullptr;
    QLabel* onOffLabel_ = nullptr;
    QCheckBox* alarmCheck_ = nullptr;
    QCheckBox* popupCheck_ = nullptr;
    std::array<PointRow, kPoints> rows_;
    QLineEdit* userMinEdit_ = nullptr;
    QPushButton* stopPlayButton_ = nullptr;
    QLabel* reviewStopLabel_ = nullptr;
    QCheckBox* filePathCheck_ = nullptr;
    QTimer* reviewTimer_ = nullptr;
    // Watches a file review for its end (the sound interface has no end notice).
    QTimer* fileReviewWatch_ = nullptr;
    AlarmReachPanel* reachPanel_ = nullptr;
};
