#pragma once

#include "sound_out.h"

#include <QStringList>

// Remembers what was played; files can be made to fail.
class RecordingSoundOut final : public SoundOut {
public:
    Result playBuiltIn(const QString& name) override {
        played.append(QStringLiteral("builtin:") + name);
        playing_ = true;
        return Result::Played;
    }
    Result playFile(const QString& path) override {
        played.append(QStringLiteral("file:") + path);
        playing_ = fileResult == Result::Played;
        return fileResult;
    }
    void stop() override {
        ++stops;
        playing_ = false;
    }
    bool isPlaying() const override { return playing_; }

    QStringList played;
    int stops = 0;
    Result fileResult = Result::Played;

private:
    bool playing_ = false;
};
