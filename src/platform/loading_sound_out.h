// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_out.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QThread;

// The program's sound output: the real one lives in a module (Qt Multimedia with the sound
// server's and the codecs' libraries), loaded on a worker thread when the first sound is
// asked for, so neither the start nor the alarm pop-up that comes with that sound waits
// for it. The plays asked for meanwhile start once it is there; until then nothing plays,
// and stop() cancels them.
//
// A module that cannot be loaded fails every play as NotPlayable (through the play's
// FailureHandler, as a sound that does not decode) and writes its reason once as a
// warning.
class LoadingSoundOut final : public SoundOut {
public:
    explicit LoadingSoundOut(QString moduleName = QString());
    ~LoadingSoundOut() override;
    LoadingSoundOut(const LoadingSoundOut&) = delete;
    LoadingSoundOut& operator=(const LoadingSoundOut&) = delete;

    using SoundOut::playBuiltIn;
    using SoundOut::playFile;
    Result playBuiltIn(const QString& name, FailureHandler onFailure) override;
    Result playFile(const QString& path, FailureHandler onFailure) override;
    void stop() override;
    // Loads the module ahead of the sound.
    void prepare() override;
    bool isPlaying() const override;

    // The module's output is there and plays.
    bool isLoaded() const { return m_out != nullptr; }

private:
    enum class State { NotLoaded, Loading, Ready, Failed };
    struct Play {
        std::function<Result(SoundOut&, FailureHandler)> start;
        FailureHandler onFailure;
    };

    Result request(std::optional<Play>& slot, Play play);
    void startLoading();
    void loadFinished();
    void start(std::optional<Play>& play);
    void failLater(FailureHandler onFailure);

    QString m_moduleName;
    State m_state = State::NotLoaded;
    std::unique_ptr<SoundOut> m_out;
    std::unique_ptr<QThread> m_loader;
    // Written by the loader thread, read once it has finished.
    void* m_entry = nullptr;
    QString m_loadError;
    // The plays waiting for the module, at most one of each kind as on the real output.
    std::optional<Play> m_builtIn;
    std::optional<Play> m_file;
    // Context of the queued failure reports; replaced (cancelling them) by a stop.
    std::unique_ptr<QObject> m_reports = std::make_unique<QObject>();
    // Receives the loader's end on this thread; gone with this object, so a late end is not.
    QObject m_loaderContext;
};
