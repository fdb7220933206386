// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_playback.h"

#include "wave_pcm.h"

#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <pulse/simple.h>

#include <algorithm>
#include <optional>

namespace {

// The stream's buffer: roomy enough for a writer thread at a low priority on a busy
// machine. It does not delay the start: the server starts the stream once the first
// buffer's worth is written, which the worker does at once.
constexpr int kBufferMs = 200;
// Written a piece at a time, so that a stop is seen within one piece.
constexpr int kPieceMs = 10;

} // namespace

PulsePlayback::PulsePlayback(QString wavePath, QObject* receiver, OutcomeHandler onOutcome) {
    m_worker = std::thread([wavePath = std::move(wavePath), shared = m_shared, receiver,
                            onOutcome = std::move(onOutcome)] {
        const Outcome outcome = play(wavePath, *shared);
        shared->finished = true;
        if (shared->stopRequested)
            return;
        QMetaObject::invokeMethod(
            receiver,
            [shared, onOutcome, outcome] {
                if (!shared->stopRequested)
                    onOutcome(outcome);
            },
            Qt::QueuedConnection);
    });
}

PulsePlayback::~PulsePlayback() {
    stop();
    m_worker.join();
}

void PulsePlayback::stop() {
    m_shared->stopRequested = true;
}

PulsePlayback::Outcome PulsePlayback::play(const QString& wavePath, const Shared& shared) {
    // A built-in sound is the program's own bytes: mapped, not copied.
    QFile file(wavePath);
    const uchar* bytes = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    const std::optional<WavePcm> read =
        bytes ? wavePcm(QByteArrayView(bytes, file.size())) : std::nullopt;
    if (!read)
        return Outcome::Unplayed;
    const WavePcm& pcm = *read;
    const pa_sample_spec format{PA_SAMPLE_S16LE, quint32(pcm.sampleRate), quint8(pcm.channels)};
    const quint32 bytesPerMs = quint32(pcm.sampleRate * pcm.channels * 2 / 1000);
    const quint32 unset = quint32(-1);
    const pa_buffer_attr buffer{unset, bytesPerMs * kBufferMs, unset, unset, unset};
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Tidemark", PA_STREAM_PLAYBACK, nullptr, "Alarm",
                                      &format, nullptr, &buffer, &error);
    if (!stream)
        return Outcome::Unplayed;
    const qsizetype piece = qsizetype(bytesPerMs) * kPieceMs;
    bool broken = false;
    for (qsizetype at = 0; at < pcm.samples.size() && !shared.stopRequested; at += piece) {
        const size_t length = size_t(std::min(piece, pcm.samples.size() - at));
        if (pa_simple_write(stream, pcm.samples.constData() + at, length, &error) < 0) {
            broken = true;
            break;
        }
    }
    if (shared.stopRequested)
        pa_simple_flush(stream, &error);
    else if (!broken && pa_simple_drain(stream, &error) < 0)
        broken = true;
    pa_simple_free(stream);
    return broken ? Outcome::Broken : Outcome::Ended;
}
