// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading_sound_out.h"

#include "feature_module.h"
#include "sound_file.h"
#include "sound_module.h"

#include <QThread>
#include <QTimer>

LoadingSoundOut::LoadingSoundOut(QString moduleName)
    : moduleName_(moduleName.isEmpty() ? QString::fromLatin1(soundModuleName)
                                       : std::move(moduleName)) {}

LoadingSoundOut::~LoadingSoundOut() {
    // The loader writes into this object: let it finish (loading a module takes a moment).
    if (loader_)
        loader_->wait();
}

SoundOut::Result LoadingSoundOut::playBuiltIn(const QString& name, FailureHandler onFailure) {
    return request(builtIn_, {[name](SoundOut& out, FailureHandler handler) {
                                  return out.playBuiltIn(name, std::move(handler));
                              },
                              std::move(onFailure)});
}

SoundOut::Result LoadingSoundOut::playFile(const QString& path, FailureHandler onFailure) {
    // What the real output would answer at once is answered at once, without loading it.
    if (state_ != State::Ready) {
        if (const Result readiness = soundFileReadiness(path); readiness != Result::Played)
            return readiness;
    }
    return request(file_, {[path](SoundOut& out, FailureHandler handler) {
                               return out.playFile(path, std::move(handler));
                           },
                           std::move(onFailure)});
}

void LoadingSoundOut::stop() {
    builtIn_.reset();
    file_.reset();
    reports_ = std::make_unique<QObject>();
    if (out_)
        out_->stop();
}

bool LoadingSoundOut::isPlaying() const {
    return out_ && out_->isPlaying();
}

SoundOut::Result LoadingSoundOut::request(std::optional<Play>& slot, Play play) {
    switch (state_) {
    case State::Ready:
        return play.start(*out_, std::move(play.onFailure));
    case State::Failed:
        failLater(std::move(play.onFailure));
        return Result::Played;
    case State::NotLoaded:
        startLoading();
        break;
    case State::Loading:
        break;
    }
    // A play of the same kind asked for meanwhile replaces this one, as on the real output.
    slot = std::move(play);
    return Result::Played;
}

void LoadingSoundOut::startLoading() {
    state_ = State::Loading;
    loader_.reset(QThread::create([this] {
        entry_ = feature_module::entryPoint(moduleName_, soundModuleEntry, loadError_);
    }));
    QObject::connect(loader_.get(), &QThread::finished, &loaderContext_,
                     [this] { loadFinished(); });
    loader_->start();
}

void LoadingSoundOut::loadFinished() {
    loader_->wait();
    loader_.reset();
    if (entry_)
        out_.reset(reinterpret_cast<CreateSoundOut*>(entry_)());
    if (!out_) {
        state_ = State::Failed;
        qWarning("Tidemark: no sound can be played: %s", qPrintable(loadError_));
        const FailureHandler builtInFailure = builtIn_ ? builtIn_->onFailure : nullptr;
        const FailureHandler fileFailure = file_ ? file_->onFailure : nullptr;
        builtIn_.reset();
        file_.reset();
        for (const FailureHandler& handler : {builtInFailure, fileFailure}) {
            if (handler)
                handler(Result::NotPlayable);
        }
        return;
    }
    state_ = State::Ready;
    start(builtIn_);
    start(file_);
}

// Starts a play that waited for the module; what the output refuses at once (a file gone
// meanwhile) is told as a failure, the caller having been told Played.
void LoadingSoundOut::start(std::optional<Play>& play) {
    if (!play)
        return;
    Play waiting = std::move(*play);
    play.reset();
    const FailureHandler onRefusal = waiting.onFailure;
    const Result result = waiting.start(*out_, std::move(waiting.onFailure));
    if (result != Result::Played && onRefusal)
        onRefusal(result);
}

void LoadingSoundOut::failLater(FailureHandler onFailure) {
    if (!onFailure)
        return;
    QTimer::singleShot(0, reports_.get(),
                       [onFailure = std::move(onFailure)] { onFailure(Result::NotPlayable); });
}
