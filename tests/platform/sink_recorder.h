// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cmath>

inline constexpr int kSinkRate = 44100;

// Records what the test's audio sink plays, as 16-bit mono samples.
class SinkRecorder {
public:
    explicit SinkRecorder(const QString& sink) {
        parec_.setProgram(QStringLiteral("parec"));
        parec_.setArguments({QStringLiteral("--device=%1.monitor").arg(sink),
                             QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                             QStringLiteral("--rate=%1").arg(kSinkRate),
                             QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        parec_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput,
                         [this] { data_ += parec_.readAllStandardOutput(); });
        parec_.start();
    }
    ~SinkRecorder() {
        parec_.kill();
        parec_.waitForFinished();
    }
    bool started() { return parec_.waitForStarted(); }
    void clear() { data_.clear(); }
    qsizetype frames() const { return data_.size() / 2; }

    // Root mean square of the last `frames` samples (all when fewer), full scale = 1.
    double rms(qsizetype last = -1) const {
        const qsizetype n = last < 0 ? frames() : std::min(last, frames());
        if (n == 0)
            return 0.0;
        double sum = 0;
        for (qsizetype i = frames() - n; i < frames(); ++i) {
            const double v = sample(i);
            sum += v * v;
        }
        return std::sqrt(sum / static_cast<double>(n));
    }
    bool heard() const { return rms() > 0.02; }
    // Sounding half a second after the recording started: no tail of an earlier sound.
    bool soundingNow() const { return frames() >= kSinkRate / 2 && rms(kSinkRate / 4) > 0.02; }
    // Quiet for at least the last quarter of a second.
    bool fellSilent() const { return frames() >= kSinkRate / 4 && rms(kSinkRate / 4) < 0.001; }

private:
    double sample(qsizetype i) const {
        return qFromLittleEndian<qint16>(data_.constData() + 2 * i) / 32768.0;
    }

    QProcess parec_;
    QByteArray data_;
};
