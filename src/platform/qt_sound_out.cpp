// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_sound_out.h"

#include "built_in_sound_path.h"
#include "sound_file.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace {

// Played for a name that is not one of ours, as the desktop would play its default sound.
const QString defaultSoundName = QStringLiteral("Chime_1");

// Cuts a play's player off from us and lets the event loop delete it, so that no signal
// of a play that is over can reach the play that replaced it. The empty source takes the
// decoders down while the player is whole: Qt 6.4's GStreamer player, deleted with its
// decoders in place, is called back by them half destroyed and crashes.
void retire(QMediaPlayer*& player) {
    if (!player)
        return;
    QObject::disconnect(player, nullptr, nullptr, nullptr);
    player->stop();
    player->setSource(QUrl());
    player->deleteLater();
    player = nullptr;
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
    const QUrl source(QStringLiteral("qrc") + path);
    close(m_builtIn);
    m_builtIn.onFailure = std::move(onFailure);
    m_builtIn.stream = std::make_unique<PulsePlayback>(
        path, &m_streamOutcomes, [this, source](PulsePlayback::Outcome outcome) {
            streamEnded(m_builtIn, source, outcome);
        });
    return Result::Played;
}

SoundOut::Result QtSoundOut::playFile(const QString& path, FailureHandler onFailure) {
    if (const Result readiness = soundFileReadiness(path); readiness != Result::Played)
        return readiness;
    start(m_file, QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), std::move(onFailure));
    return Result::Played;
}

void QtSoundOut::start(Channel& channel, const QUrl& source, FailureHandler onFailure) {
    close(channel);
    channel.onFailure = std::move(onFailure);
    // With no device the player never fails and never finishes: check ourselves.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        reportLater(channel);
        return;
    }
    channel.player = new QMediaPlayer;
    auto* audioOutput = new QAudioOutput(device, channel.player);
    channel.player->setAudioOutput(audioOutput);
    QObject::connect(channel.player, &QMediaPlayer::errorOccurred, channel.player,
                     [this, &channel] { failed(channel); });
    QObject::connect(channel.player, &QMediaPlayer::mediaStatusChanged, channel.player,
                     [this, &channel] { checkStatus(channel); });
    channel.player->setSource(source);
    channel.player->play();
}

void QtSoundOut::streamEnded(Channel& channel, const QUrl& source, PulsePlayback::Outcome outcome) {
    switch (outcome) {
    case PulsePlayback::Outcome::Ended:
        close(channel);
        break;
    case PulsePlayback::Outcome::Broken:
        failed(channel);
        break;
    case PulsePlayback::Outcome::Unplayed:
        // The media player may still decode it or find another output, or tells the failure.
        start(channel, source, std::move(channel.onFailure));
        break;
    }
}

void QtSoundOut::stop() {
    close(m_builtIn);
    close(m_file);
}

bool QtSoundOut::isPlaying() const {
    const auto playing = [](const Channel& channel) {
        return channel.stream ||
               (channel.player && channel.player->playbackState() == QMediaPlayer::PlayingState);
    };
    return playing(m_builtIn) || playing(m_file);
}

void QtSoundOut::close(Channel& channel) {
    // Releases the file too, so the user may move or delete it while the program runs.
    retire(channel.player);
    retireStream(channel.stream);
    channel.onFailure = nullptr;
    channel.reports = std::make_unique<QObject>();
}

void QtSoundOut::retireStream(std::unique_ptr<PulsePlayback>& stream) {
    std::erase_if(m_stoppedStreams, [](const auto& stopped) { return stopped->hasFinished(); });
    if (!stream)
        return;
    stream->stop();
    m_stoppedStreams.push_back(std::move(stream));
}

void QtSoundOut::reportLater(Channel& channel) {
    if (!channel.onFailure)
        return;
    QTimer::singleShot(0, channel.reports.get(),
                       [handler = std::move(channel.onFailure)] { handler(Result::NotPlayable); });
    channel.onFailure = nullptr;
}

void QtSoundOut::failed(Channel& channel) {
    FailureHandler handler = std::move(channel.onFailure);
    close(channel);
    if (handler)
        handler(Result::NotPlayable);
}

// A decoder error, or media without sound (a picture, say).
void QtSoundOut::checkStatus(Channel& channel) {
    switch (channel.player->mediaStatus()) {
    case QMediaPlayer::InvalidMedia:
        failed(channel);
        break;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
        if (!channel.player->hasAudio())
            failed(channel);
        break;
    case QMediaPlayer::EndOfMedia:
        // Played to its end: release the file and the stream.
        close(channel);
        break;
    default:
        break;
    }
}
