#pragma once

#include "sound_out.h"

#include <QString>
#include <map>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

// Plays the alarm sounds with Qt Multimedia: the built-in sounds from the program's
// resources through QSoundEffect, the user's sound files through QMediaPlayer.
// Without an audio output device nothing is played and nothing fails.
// playFile waits for the file to load in a local event loop that takes no user input;
// timers and sockets keep running meanwhile (Qt never re-enters a running timer's slot).
class QtSoundOut final : public SoundOut {
public:
    QtSoundOut();
    ~QtSoundOut() override;
    QtSoundOut(const QtSoundOut&) = delete;
    QtSoundOut& operator=(const QtSoundOut&) = delete;

    Result playBuiltIn(const QString& name) override;
    Result playFile(const QString& path) override;
    void stop() override;
    bool isPlaying() const override;

private:
    QSoundEffect& effectFor(const QString& resourcePath);
    void stopBuiltIn();
    void closeFile();
    void waitWhileLoading();
    bool loadFailed() const;

    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    std::unique_ptr<QAudioOutput> audioOutput_;
    std::unique_ptr<QMediaPlayer> player_;
};
