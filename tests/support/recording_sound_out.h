// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_out.h"

#include <QStringList>

// Remembers what was played; files can be made to fail at once (fileResult) or later, as
// a file that does not load (failLater, then failPending()).
class RecordingSoundOut final : public SoundOut {
public:
    using SoundOut::playBuiltIn;
    using SoundOut::playFile;
    Result playBuiltIn(const QString& name, FailureHandler onFailure) override {
        played.append(QStringLiteral("builtin:") + name);
        playing_ = true;
        pending_ = std::move(onFailure);
        return Result::Played;
    }
    Result playFile(const QString& path, FailureHandler onFailure) override {
        played.append(QStringLiteral("file:") + path);
        playing_ = fileResult == Result::Played;
        pending_ = failLater ? std::move(onFailure) : nullptr;
        return fileResult;
    }
    void stop() override {
        ++stops;
        playing_ = false;
        pending_ = nullptr;
    }
    void prepare() override { ++prepares; }
    bool isPlaying() const override { return playing_; }

    // The sound that is playing comes to its end.
    void finish() { playing_ = false; }

    // The sound that is playing turns out not to play.
    void failPending() {
        playing_ = false;
        if (FailureHandler handler = std::move(pending_))
            handler(Result::NotPlayable);
    }

    QStringList played;
    int stops = 0;
    int prepares = 0;
    Result fileResult = Result::Played;
    bool failLater = false;

private:
    bool playing_ = false;
    FailureHandler pending_;
};
