// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_out.h"

#include <QObject>
#include <QString>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

// Plays the alarm sounds with Qt Multimedia: the built-in sounds from the program's
// resources through QSoundEffect, the user's sound files through QMediaPlayer.
//
// Every play gets media objects of its own, and a stopped or finished play's objects are
// thrown away. Qt 6.4 does not survive reuse: a QSoundEffect stopped shortly after it
// started, or played to its end a few times, keeps a PulseAudio stream that never gets
// data again (every later play of that sound is silent), and a QMediaPlayer keeps the
// error of an undecodable file, so the next good file is refused too.
//
// Nothing here waits: a file loads while the caller goes on (an alarm's pop-up must not
// wait for its sound), and a file that then fails is reported through the play's
// FailureHandler. Without an audio output device every play is reported as failed.
class QtSoundOut final : public SoundOut {
public:
    QtSoundOut();
    ~QtSoundOut() override;
    QtSoundOut(const QtSoundOut&) = delete;
    QtSoundOut& operator=(const QtSoundOut&) = delete;

    using SoundOut::playBuiltIn;
    using SoundOut::playFile;
    Result playBuiltIn(const QString& name, FailureHandler onFailure) override;
    Result playFile(const QString& path, FailureHandler onFailure) override;
    void stop() override;
    bool isPlaying() const override;

private:
    void stopBuiltIn();
    void closeFile();
    // Tells the handler of a play that failed, from the event loop (unless the play is
    // stopped first), and forgets it.
    void reportLater(FailureHandler& handler, QObject* context);
    void fileFailed();
    void checkFileStatus();

    // The current plays; null when none. Retired objects are deleted by the event loop.
    QSoundEffect* effect_ = nullptr;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audioOutput_ = nullptr;
    FailureHandler builtInFailure_;
    FailureHandler fileFailure_;
    // Contexts of the queued failure reports; replaced (cancelling them) by a stop.
    std::unique_ptr<QObject> builtInReports_ = std::make_unique<QObject>();
    std::unique_ptr<QObject> fileReports_ = std::make_unique<QObject>();
};
