// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// Plays the alarm sounds: a built-in sound by name or a sound file of the user's.
class SoundOut {
public:
    enum class Result { Played, FileMissing, NotPlayable };
    // Told, later and on the same thread, when a sound that was started turns out not to
    // play (it cannot be decoded, or no sound reaches an output). At most once per play; a
    // play stopped or replaced before it failed tells nothing.
    using FailureHandler = std::function<void(Result)>;

    virtual ~SoundOut() = default;
    // Starts the sound once and returns at once. Built-in names compare without regard to
    // case; an unknown name plays the default sound. Always Played.
    virtual Result playBuiltIn(const QString& name, FailureHandler onFailure) = 0;
    // Starts a .wav or .mp3 file once and returns at once, without waiting for it to load:
    // FileMissing, NotPlayable (not a readable file) or Played. A file that then fails to
    // load or holds no sound is reported through onFailure as NotPlayable.
    virtual Result playFile(const QString& path, FailureHandler onFailure) = 0;
    // Stops the built-in sound and the file and releases the file.
    virtual void stop() = 0;
    // A sound will probably be asked for within a minute or two (an alarm's point is near):
    // get what a first sound needs ready, so that it starts on its second. Plays nothing.
    virtual void prepare() {}
    virtual bool isPlaying() const = 0;

    Result playBuiltIn(const QString& name) { return playBuiltIn(name, {}); }
    Result playFile(const QString& path) { return playFile(path, {}); }
};
