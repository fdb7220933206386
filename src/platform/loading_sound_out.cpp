// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading_sound_out.h"

#include "feature_module.h"
#include "sound_file.h"
#include "sound_module.h"

#include <QThread>
#include <QTimer>

LoadingSoundOut::LoadingSoundOut(QString moduleName)
    : m_moduleName(moduleName.isEmpty() ? QString::fromLatin1(soundModuleName)
                                        : std::move(moduleName)) {}

LoadingSoundOut::~LoadingSoundOut() {
    // The loader writes into this object: let it finish (loading a module takes a moment).
    if (m_loader)
        m_loader->wait();
}

SoundOut::Result LoadingSoundOut::playBuiltIn(const QString& name, FailureHandler onFailure) {
    return request(m_builtIn, {[name](SoundOut& out, FailureHandler handler) {
                                   return out.playBuiltIn(name, std::move(handler));
                               },
                               std::move(onFailure)});
}

SoundOut::Result LoadingSoundOut::playFile(const QString& path, FailureHandler onFailure) {
    // What the real output would answer at once is answered at once, without loading it.
    if (m_state != State::Ready) {
        if (const Result readiness = soundFileReadiness(path); readiness != Result::Played)
            return readiness;
    }
    return request(m_file, {[path](SoundOut& out, FailureHandler handler) {
                                return out.playFile(path, std::move(handler));
                            },
                            std::move(onFailure)});
}

void LoadingSoundOut::stop() {
    m_builtIn.reset();
    m_file.reset();
    m_reports = std::make_unique<QObject>();
    if (m_out)
        m_out->stop();
}

void LoadingSoundOut::prepare() {
    if (m_state == State::NotLoaded)
        startLoading();
    else if (m_out)
        m_out->prepare();
}

bool LoadingSoundOut::isPlaying() const {
    return m_out && m_out->isPlaying();
}

SoundOut::Result LoadingSoundOut::request(std::optional<Play>& slot, Play play) {
    switch (m_state) {
    case State::Ready:
        return play.start(*m_out, std::move(play.onFailure));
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
    m_state = State::Loading;
    m_loader.reset(QThread::create([this] {
        m_entry = feature_module::entryPoint(m_moduleName, soundModuleEntry, m_loadError);
    }));
    QObject::connect(m_loader.get(), &QThread::finished, &m_loaderContext,
                     [this] { loadFinished(); });
    m_loader->start();
}

void LoadingSoundOut::loadFinished() {
    m_loader->wait();
    m_loader.reset();
    if (m_entry)
        m_out.reset(reinterpret_cast<CreateSoundOut*>(m_entry)());
    if (!m_out) {
        m_state = State::Failed;
        qWarning("Tidemark: no sound can be played: %s", qPrintable(m_loadError));
        const FailureHandler builtInFailure = m_builtIn ? m_builtIn->onFailure : nullptr;
        const FailureHandler fileFailure = m_file ? m_file->onFailure : nullptr;
        m_builtIn.reset();
        m_file.reset();
        for (const FailureHandler& handler : {builtInFailure, fileFailure}) {
            if (handler)
                handler(Result::NotPlayable);
        }
        return;
    }
    m_state = State::Ready;
    start(m_builtIn);
    start(m_file);
}

// Starts a play that waited for the module; what the output refuses at once (a file gone
// meanwhile) is told as a failure, the caller having been told Played.
void LoadingSoundOut::start(std::optional<Play>& play) {
    if (!play)
        return;
    Play waiting = std::move(*play);
    play.reset();
    const FailureHandler onRefusal = waiting.onFailure;
    const Result result = waiting.start(*m_out, std::move(waiting.onFailure));
    if (result != Result::Played && onRefusal)
        onRefusal(result);
}

void LoadingSoundOut::failLater(FailureHandler onFailure) {
    if (!onFailure)
        return;
    QTimer::singleShot(0, m_reports.get(),
                       [onFailure = std::move(onFailure)] { onFailure(Result::NotPlayable); });
}
