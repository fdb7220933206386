// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QObject;

// One .wav file of 16-bit PCM played once through a PulseAudio stream of its own, read and
// written by a worker thread (the caller's thread only starts it). A new connection per
// play reaches the server that runs now, also after it restarted. The first samples are
// heard some 20 ms after the start, where a media player's pipeline holds them back by its
// own latency (130 ms and more).
class PulsePlayback {
public:
    enum class Outcome {
        Ended,    // played to its end
        Unplayed, // not plain PCM, or no sound server took the stream: nothing was played
        Broken,   // the server went away while it played
    };
    using OutcomeHandler = std::function<void(Outcome)>;

    // Starts at once. onOutcome is called through receiver's thread's event loop, unless
    // stop() comes first; receiver must outlive this object.
    PulsePlayback(QString wavePath, QObject* receiver, OutcomeHandler onOutcome);
    // Stops and waits for the worker: at most one short write and the stream's closing.
    ~PulsePlayback();
    PulsePlayback(const PulsePlayback&) = delete;
    PulsePlayback& operator=(const PulsePlayback&) = delete;

    // Cuts the sound off; nothing is told any more. Returns at once.
    void stop();
    // The worker has closed its stream: this object may go without waiting.
    bool hasFinished() const { return m_shared->finished; }

private:
    struct Shared {
        std::atomic<bool> stopRequested = false;
        std::atomic<bool> finished = false;
    };

    static Outcome play(const QString& wavePath, const Shared& shared);

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::thread m_worker;
};
