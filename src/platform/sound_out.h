#pragma once

#include <QString>

// Plays the alarm sounds: a built-in sound by name or a sound file of the user's.
class SoundOut {
public:
    enum class Result { Played, FileMissing, NotPlayable };

    virtual ~SoundOut() = default;
    // Built-in names compare without regard to case; an unknown name plays nothing.
    virtual Result playBuiltIn(const QString& name) = 0;
    virtual Result playFile(const QString& path) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};
