// SPDX-License-Identifier: GPL-3.0-or-later
// Alarms heard through a real sound server: the engine on a faked clock drives the real
// sound output, and the null sink's monitor is recorded (tests/platform/
// sound_out_audio_test.sh sets that up). Each alarm waits on what the recording hears.
//
// soakDay runs only with TIDEMARK_SOAK=1 (bench/alarm_sound_soak.sh): a whole day of short
// items, counting pop-ups, sound starts and sounds heard, and the memory at start and end.

#include "alarm_rig.h"
#include "qt_sound_out.h"
#include "sink_recorder.h"

#include <QFile>
#include <QTest>
#include <algorithm>

namespace {

// Counts the sounds started on the real output.
class CountingSoundOut final : public SoundOut {
public:
    using SoundOut::playBuiltIn;
    using SoundOut::playFile;
    Result playBuiltIn(const QString& name, FailureHandler onFailure) override {
        ++starts;
        return out.playBuiltIn(name, std::move(onFailure));
    }
    Result playFile(const QString& path, FailureHandler onFailure) override {
        ++starts;
        return out.playFile(path, std::move(onFailure));
    }
    void stop() override { out.stop(); }
    bool isPlaying() const override { return out.isPlaying(); }

    QtSoundOut out;
    int starts = 0;
};

// The alarm rig playing through the real sound output.
struct RealSoundRig : AlarmRig {
    RealSoundRig() { alarm.setSoundOut(&realSound); }
    CountingSoundOut realSound;
};

// Resident memory of this process in kB.
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

constexpr int kHeardTimeoutMs = 5000;

} // namespace

class AlarmAudioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        sink_ = qEnvironmentVariable("TIDEMARK_AUDIO_SINK");
        if (sink_.isEmpty())
            QSKIP("needs the PulseAudio null sink that sound_out_audio_test.sh sets up");
    }

    // The 10-minute alarm's AlarmBell is cut off 0.6 s in by the 5-minute alarm's Chime_2:
    // both are heard.
    void twoAlarmsInQuickSuccessionAreBothHeard() {
        SinkRecorder recorder(sink_);
        QVERIFY(recorder.started());
        RealSoundRig rig;
        rig.config.setSoundName(2, QStringLiteral("AlarmBell"));
        rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
        rig.enablePoints({1, 2});
        rig.start(AlarmRig::at(10, 19, 59));
        rig.tick(AlarmRig::at(10, 20));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.soundingNow(), kHeardTimeoutMs);
        QTest::qWait(600); // the next alarm comes while the bell still rings
        recorder.clear();
        rig.run(AlarmRig::at(10, 20, 1), AlarmRig::at(10, 25));
        QCOMPARE(rig.fires.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.soundingNow(), kHeardTimeoutMs);
        QCOMPARE(rig.realSound.starts, 2);
        QVERIFY(rig.errors.isEmpty());
    }

    // An end alarm every minute: all twenty are heard. The first eight play to their end,
    // as alarms a minute apart do (the fifth replay of a sound fell silent); the rest are
    // cut off once heard, to keep the test short.
    void twentyAlarmsOneAMinuteAreAllHeard() {
        SinkRecorder recorder(sink_);
        QVERIFY(recorder.started());
        RealSoundRig rig;
        for (int i = 0; i < 20; ++i)
            rig.add(QStringLiteral("項目%1").arg(i), 9, i, 0, 1);
        rig.enablePoints({0});
        rig.start(AlarmRig::at(9, 0));
        int heard = 0;
        for (int i = 1; i <= 20; ++i) {
            if (i <= 9) {
                QTRY_VERIFY_WITH_TIMEOUT(!rig.realSound.isPlaying(), 10000);
                QTRY_VERIFY_WITH_TIMEOUT(recorder.fellSilent(), kHeardTimeoutMs);
            }
            recorder.clear();
            rig.run(rig.now + 1, AlarmRig::at(9, i));
            QCOMPARE(rig.fires.size(), i);
            if (QTest::qWaitFor([&] { return recorder.soundingNow(); }, kHeardTimeoutMs))
                ++heard;
        }
        QCOMPARE(heard, 20);
        QCOMPARE(rig.realSound.starts, 20);
        QVERIFY(rig.errors.isEmpty());
    }

    // Simulated days (TIDEMARK_SOAK_DAYS, 1 unless set) of half-hour items with four alarm
    // points each, every alarm cut off by the next once it was heard.
    void soakDay() {
        if (qEnvironmentVariableIntValue("TIDEMARK_SOAK") != 1)
            QSKIP("the soak runs from bench/alarm_sound_soak.sh");
        SinkRecorder recorder(sink_);
        QVERIFY(recorder.started());
        RealSoundRig rig;
        for (int i = 0; i < 48; ++i)
            rig.add(QStringLiteral("項目%1").arg(i), quint8(i / 2), quint8(i % 2 * 30), 0, 30);
        rig.enablePoints({0, 1, 2, 3});
        const int first = AlarmRig::at(0, 0, 30);
        const int days = std::max(1, qEnvironmentVariableIntValue("TIDEMARK_SOAK_DAYS"));
        const int last = first + days * 24 * 3600;
        const qsizetype expected =
            alarmPointsDue(rig.plan, rig.config, AlarmRig::dateTimeOfSecond(first),
                           AlarmRig::dateTimeOfSecond(last))
                .size();
        rig.start(first);
        long memoryStart = -1;
        int heard = 0;
        for (int second = first + 1; second <= last; ++second) {
            if ((second - first) % (24 * 3600) == 0)
                qInfo("soak: day %d done, memory %ld kB", (second - first) / (24 * 3600),
                      residentKb());
            const qsizetype before = rig.fires.size();
            rig.tick(second);
            if (rig.fires.size() == before)
                continue;
            recorder.clear();
            if (QTest::qWaitFor([&] { return recorder.soundingNow(); }, kHeardTimeoutMs))
                ++heard;
            if (rig.fires.size() == 10)
                memoryStart = residentKb(); // after the first sounds are loaded
        }
        const long memoryEnd = residentKb();
        qInfo("soak: points expected %lld, pop-ups %lld, sound starts %d, heard %d, errors %lld, "
              "memory %ld kB after 10 alarms, %ld kB at the end",
              qlonglong(expected), qlonglong(rig.fires.size()), rig.realSound.starts, heard,
              qlonglong(rig.errors.size()), memoryStart, memoryEnd);
        QCOMPARE(rig.fires.size(), expected);
        QCOMPARE(rig.realSound.starts, int(expected));
        QCOMPARE(heard, int(expected));
        // Growth by a sizeable part of the start would be a leak per alarm.
        QCOMPARE_LT(memoryEnd - memoryStart, memoryStart / 10);
    }

    void cleanupTestCase() {
        // As in the sound output's own audio test: let the server answer the last stream's
        // closing before Qt tears its connection down at exit.
        QTest::qWait(500);
    }

private:
    QString sink_;
};

QTEST_GUILESS_MAIN(AlarmAudioTest)
#include "alarm_audio_test.moc"
