// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_sound_out.h"

#include "built_in_sound_path.h"
#include "sound_file.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// Played for a name that is not one of ours, as the desktop would play its default sound.
const QString defaultSoundName = QStringLiteral("Chime_1");

QAudioDevice audioOutputDevice() {
    // With no device QSoundEffect never fails and never finishes: check ourselves.
    return QMediaDevices::defaultAudioOutput();
}

// Cuts a play's object off from us and lets the event loop delete it, so that no signal
// of a play that is over can reach the play that replaced it.
template <typename MediaObject> void retire(MediaObject*& object) {
    if (!object)
        return;
    QObject::disconnect(object, nullptr, nullptr, nullptr);
    object->stop();
    object->deleteLater();
    object = nullptr;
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

SoundOut::Result QtSoundOut::playBuiltIn(const QString& name, FailureHandler onFailure) {
    QString path = builtInSoundPath(name);
    if (path.isEmpty())
        path = builtInSoundPath(defaultSoundName);
    // A new built-in sound replaces the one still playing, as a second alarm should.
    stopBuiltIn();
    builtInFailure_ = std::move(onFailure);
    const QAudioDevice device = audioOutputDevice();
    if (device.isNull()) {
        reportLater(builtInFailure_, builtInReports_.get());
        return Result::Played;
    }
    effect_ = new QSoundEffect(device);
    QSoundEffect* effect = effect_;
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
        if (effect->status() == QSoundEffect::Error) {
            retire(effect_);
            reportLater(builtInFailure_, builtInReports_.get());
        }
    });
    effect->setSource(QUrl(QStringLiteral("qrc") + path));
    effect->play();
    return Result::Played;
}

SoundOut::Result QtSoundOut::playFile(const QString& path, FailureHandler onFailure) {
    if (const Result readiness = soundFileReadiness(path); readiness != Result::Played)
        return readiness;
    closeFile();
    fileFailure_ = std::move(onFailure);
    const QAudioDevice device = audioOutputDevice();
    if (device.isNull()) {
        reportLater(fileFailure_, fileReports_.get());
        return Result::Played;
    }
    audioOutput_ = new QAudioOutput(device);
    player_ = new QMediaPlayer;
    audioOutput_->setParent(player_);
    player_->setAudioOutput(audioOutput_);
    QObject::connect(player_, &QMediaPlayer::errorOccurred, player_, [this] { fileFailed(); });
    QObject::connect(player_, &QMediaPlayer::mediaStatusChanged, player_,
                     [this] { checkFileStatus(); });
    player_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    player_->play();
    return Result::Played;
}

void QtSoundOut::stop() {
    stopBuiltIn();
    closeFile();
}

bool QtSoundOut::isPlaying() const {
    return (effect_ && effect_->isPlaying()) ||
           (player_ && player_->playbackState() == QMediaPlayer::PlayingState);
}

void QtSoundOut::stopBuiltIn() {
    retire(effect_);
    builtInFailure_ = nullptr;
    builtInReports_ = std::make_unique<QObject>();
}

void QtSoundOut::closeFile() {
    // Releases the file too, so the user may move or delete it while the program runs.
    retire(player_);
    audioOutput_ = nullptr; // a child of the player
    fileFailure_ = nullptr;
    fileReports_ = std::make_unique<QObject>();
}

void QtSoundOut::reportLater(FailureHandler& handler, QObject* context) {
    if (!handler)
        return;
    QTimer::singleShot(0, context,
                       [handler = std::move(handler)] { handler(Result::NotPlayable); });
    handler = nullptr;
}

void QtSoundOut::fileFailed() {
    FailureHandler handler = std::move(fileFailure_);
    closeFile();
    if (handler)
        handler(Result::NotPlayable);
}

// A decoder error, or media without sound (a picture, say).
void QtSoundOut::checkFileStatus() {
    switch (player_->mediaStatus()) {
    case QMediaPlayer::InvalidMedia:
        fileFailed();
        break;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        if (!player_->hasAudio())
            fileFailed();
        break;
    case QMediaPlayer::EndOfMedia:
        // Played to its end: release the file and the stream.
        closeFile();
        break;
    default:
        break;
    }
}
