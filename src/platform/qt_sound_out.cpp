#include "qt_sound_out.h"

#include "built_in_sound_path.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// Played for a name that is not one of ours, as the desktop would play its default sound.
const QString defaultSoundName = QStringLiteral("Chime_1");

// How long playFile waits for the media to load before it answers. A local file loads in
// a few tens of milliseconds; the limit only keeps a slow disk from stalling the tick.
constexpr int loadTimeoutMs = 1500;

bool haveAudioOutput() {
    // With no device QSoundEffect never fails and never finishes: check ourselves.
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

QtSoundOut::QtSoundOut() {
    // The FFmpeg backend of Qt 6.4 crashes without an audio device; GStreamer copes and
    // plays MP3 with the "good" plugins. This must happen before the first media object.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QtSoundOut::~QtSoundOut() {
    stop();
}

SoundOut::Result QtSoundOut::playBuiltIn(const QString& name) {
    QString path = builtInSoundPath(name);
    if (path.isEmpty())
        path = builtInSoundPath(defaultSoundName);
    // A new built-in sound replaces the one still playing, as a second alarm should.
    stopBuiltIn();
    if (!haveAudioOutput())
        return Result::Played;
    QSoundEffect& effect = effectFor(path);
    effect.setAudioDevice(QMediaDevices::defaultAudioOutput());
    effect.play();
    return Result::Played;
}

SoundOut::Result QtSoundOut::playFile(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return Result::FileMissing;
    if (!file.isFile() || !file.isReadable())
        return Result::NotPlayable;
    if (!player_) {
        audioOutput_ = std::make_unique<QAudioOutput>();
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(audioOutput_.get());
    }
    closeFile();
    player_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    waitWhileLoading();
    if (loadFailed()) {
        closeFile();
        return Result::NotPlayable;
    }
    if (!haveAudioOutput()) {
        closeFile();
        return Result::Played;
    }
    audioOutput_->setDevice(QMediaDevices::defaultAudioOutput());
    player_->play();
    return Result::Played;
}

void QtSoundOut::stop() {
    stopBuiltIn();
    closeFile();
}

bool QtSoundOut::isPlaying() const {
    for (const auto& [path, effect] : effects_) {
        if (effect->isPlaying())
            return true;
    }
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

QSoundEffect& QtSoundOut::effectFor(const QString& resourcePath) {
    auto& effect = effects_[resourcePath];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc") + resourcePath));
    }
    return *effect;
}

void QtSoundOut::stopBuiltIn() {
    for (const auto& [path, effect] : effects_)
        effect->stop();
}

void QtSoundOut::closeFile() {
    if (!player_)
        return;
    player_->stop();
    // Release the file, so the user may move or delete it while the program runs.
    player_->setSource(QUrl());
}

// The player loads asynchronously; the caller wants to know now whether the file plays.
// Runs a local event loop (without user input) until the media has loaded or failed.
void QtSoundOut::waitWhileLoading() {
    const auto loading = [this] {
        return player_->error() == QMediaPlayer::NoError &&
               player_->mediaStatus() == QMediaPlayer::LoadingMedia;
    };
    if (!loading())
        return;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&] {
        if (!loading())
            loop.quit();
    });
    QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    timeout.start(loadTimeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// A decoder error, or media without sound (a picture, say). Media still loading after
// the wait gets the benefit of the doubt.
bool QtSoundOut::loadFailed() const {
    const auto status = player_->mediaStatus();
    return player_->error() != QMediaPlayer::NoError || status == QMediaPlayer::InvalidMedia ||
           (status != QMediaPlayer::LoadingMedia && !player_->hasAudio());
}
