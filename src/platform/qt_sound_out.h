// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pulse_playback.h"
#include "sound_out.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QMediaPlayer;
class QUrl;

// Plays the alarm sounds: the built-in sounds from the program's resources through a
// PulseAudio stream of their own (PulsePlayback: heard within milliseconds of the alarm's
// second), the user's sound files from the disk with Qt Multimedia's media player. A
// built-in sound falls back to the media player where no PulseAudio server takes it.
//
// Every play connects to the sound server anew (a player's GStreamer pipeline does too),
// so a sound reaches the server that runs now, also after the server restarted, and a
// server that is gone fails the play. (QSoundEffect shares one connection of Qt's, which
// Qt 6.4 never makes again once the server went away: every later sound was silent,
// unreported.)
//
// Every play gets a player of its own, and a stopped or finished play's player is thrown
// away: a QMediaPlayer of Qt 6.4 keeps the error of an undecodable file, so the next good
// file would be refused too.
//
// Nothing here waits: a sound loads while the caller goes on (an alarm's pop-up must not
// wait for its sound), and a sound that then fails is reported through the play's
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
    // One kind of sound, built-in or file: a new one replaces the one still playing.
    struct Channel {
        // Null when none plays (at most one of the two plays). Retired players are deleted
        // by the event loop.
        QMediaPlayer* player = nullptr;
        std::unique_ptr<PulsePlayback> stream;
        FailureHandler onFailure;
        // Context of the queued failure report; replaced (cancelling it) by a stop.
        std::unique_ptr<QObject> reports = std::make_unique<QObject>();
    };

    void start(Channel& channel, const QUrl& source, FailureHandler onFailure);
    void streamEnded(Channel& channel, const QUrl& source, PulsePlayback::Outcome outcome);
    void close(Channel& channel);
    // Stops the channel's stream and keeps it until its worker has finished.
    void retireStream(std::unique_ptr<PulsePlayback>& stream);
    // Tells the handler of a play that failed, from the event loop (unless the play is
    // stopped first), and forgets it.
    void reportLater(Channel& channel);
    void failed(Channel& channel);
    void checkStatus(Channel& channel);

    // Receives the streams' outcomes; outlives every stream (declared before them).
    QObject m_streamOutcomes;
    std::vector<std::unique_ptr<PulsePlayback>> m_stoppedStreams;
    Channel m_builtIn;
    Channel m_file;
};
