#pragma once

#include <QString>

// Plays the alarm sounds: a built-in sound by name or a sound file of the user's.
class SoundOut {
public:
    enum class Result { Played, FileMissing, NotPlayable };

    virtual ~SoundOut() = default;
    // Plays once, without waiting for the end. Built-in names compare without regard to
    // case; an unknown name plays the default sound. Always Played.
    virtual Result playBuiltIn(const QString& name) = 0;
    // Plays a .wav or .mp3 file once. Answers when the file has been opened (at most
    // about 1.5 s): FileMissing, NotPlayable (no sound in it, or not decodable) or Played.
    virtual Result playFile(const QString& path) = 0;
    // Stops the built-in sound and the file and releases the file.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};
