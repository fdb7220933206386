// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading_sound_out.h"
#include "qt_sound_out.h"

#include "sink_recorder.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Each sound must reach the sink, and stop() must cut it off and keep it quiet.
class SoundOutAudioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        sink_ = qEnvironmentVariable("TIDEMARK_AUDIO_SINK");
        files_ = QDir(qEnvironmentVariable("TIDEMARK_AUDIO_FILES"));
        if (sink_.isEmpty())
            QSKIP("needs the PulseAudio null sink that sound_out_audio_test.sh sets up");
    }

    void soundIsHeardAndStopCutsItOff_data() {
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("file");
        for (const char* name :
             {"Chime_1", "Chime_2", "SchoolChime", "SimulatedChurchBell", "alarmbell"})
            QTest::newRow(name) << QString::fromLatin1(name) << QString();
        QTest::newRow("wave file") << QString() << QStringLiteral("tone.wav");
        QTest::newRow("mp3 file") << QString() << QStringLiteral("tone.mp3");
    }
    void soundIsHeardAndStopCutsItOff() {
        QFETCH(QString, builtIn);
        QFETCH(QString, file);
        SinkRecorder recorder(sink_);
        QVERIFY(recorder.started());
        QtSoundOut out;
        const auto result =
            file.isEmpty() ? out.playBuiltIn(builtIn) : out.playFile(files_.filePath(file));
        QCOMPARE(result, SoundOut::Result::Played);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.heard(), 10000);
        QVERIFY(out.isPlaying());

        out.stop();
        QVERIFY(!out.isPlaying());
        // What the server had buffered drains; after that nothing more may come.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.fellSilent(), 5000);
        recorder.clear();
        QTest::qWait(1000);
        QVERIFY(recorder.frames() > kSinkRate / 2);
        QCOMPARE_LT(recorder.rms(), 0.001);
    }

    void builtInSoundEndsByItself() {
        SinkRecorder recorder(sink_);
        QVERIFY(recorder.started());
        QtSoundOut out;
        QCOMPARE(out.playBuiltIn(QStringLiteral("Chime_1")), SoundOut::Result::Played);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.heard(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 15000);
    }

    // Stopped 0.05 to 0.35 s after it started, a few times over: the sound still plays.
    void stopSoonAfterStartLeavesTheSoundPlayable_data() {
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("file");
        QTest::newRow("Chime_2") << QStringLiteral("Chime_2") << QString();
        QTest::newRow("AlarmBell") << QStringLiteral("AlarmBell") << QString();
        QTest::newRow("mp3 file") << QString() << QStringLiteral("tone.mp3");
    }
    void stopSoonAfterStartLeavesTheSoundPlayable() {
        QFETCH(QString, builtIn);
        QFETCH(QString, file);
        SinkRecorder recorder(sink_);
        QVERIFY(recorder.started());
        QtSoundOut out;
        const auto play = [&] {
            return builtIn.isEmpty() ? out.playFile(files_.filePath(file))
                                     : out.playBuiltIn(builtIn);
        };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(play(), SoundOut::Result::Played);
            QTest::qWait(50 + 100 * i); // the user's second press
            out.stop();
        }
        QTRY_VERIFY_WITH_TIMEOUT(recorder.fellSilent(), 5000);
        recorder.clear();
        QCOMPARE(play(), SoundOut::Result::Played);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.heard(), 5000);
    }

    // The same built-in sound played to its end again and again is heard every time.
    void builtInSoundIsHeardEveryTime() {
        SinkRecorder recorder(sink_);
        QVERIFY(recorder.started());
        QtSoundOut out;
        for (int i = 0; i < 7; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(recorder.fellSilent(), 5000);
            recorder.clear();
            out.playBuiltIn(QStringLiteral("Chime_1"));
            QTRY_VERIFY2_WITH_TIMEOUT(recorder.heard(), qPrintable(QString::number(i)), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 10000);
        }
    }

    // A file that cannot be played is reported, and the next good file plays all the same.
    void unplayableFileDoesNotBreakTheNextFile() {
        SinkRecorder recorder(sink_);
        QVERIFY(recorder.started());
        QtSoundOut out;
        const QString good = files_.filePath(QStringLiteral("tone.mp3"));
        QCOMPARE(out.playFile(good), SoundOut::Result::Played);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.heard(), 5000);

        QFile bad(files_.filePath(QStringLiteral("notsound.wav")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray("not a sound at all\n").repeated(50));
        bad.close();
        int failures = 0;
        QCOMPARE(out.playFile(bad.fileName(), [&](SoundOut::Result) { ++failures; }),
                 SoundOut::Result::Played);
        QTRY_COMPARE(failures, 1);
        QVERIFY(!out.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(recorder.fellSilent(), 5000);

        recorder.clear();
        QCOMPARE(out.playFile(good, [&](SoundOut::Result) { ++failures; }),
                 SoundOut::Result::Played);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.heard(), 5000);
        QCOMPARE(failures, 1);
    }

    // The program's output: the first sound loads the module and is heard through it, and
    // stop() cuts it off; the next sound plays through the loaded module.
    void programOutputPlaysThroughItsModule() {
        SinkRecorder recorder(sink_);
        QVERIFY(recorder.started());
        LoadingSoundOut out;
        QCOMPARE(out.playBuiltIn(QStringLiteral("SimulatedChurchBell")), SoundOut::Result::Played);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.heard(), 10000);
        QVERIFY(out.isLoaded());
        QVERIFY(out.isPlaying());
        out.stop();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.fellSilent(), 5000);

        recorder.clear();
        QCOMPARE(out.playFile(files_.filePath(QStringLiteral("tone.mp3"))),
                 SoundOut::Result::Played);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.heard(), 5000);
        out.stop();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.fellSilent(), 5000);
    }

    // The sound server went away between alarms and came back: while it is gone each sound
    // is told as failed (the alarm's error window), and once it is back the next sounds,
    // built-in and file, are heard through it. Runs last: it restarts the server.
    void soundFollowsTheServerThroughARestart() {
        LoadingSoundOut out;
        int failures = 0;
        const auto failed = [&failures](SoundOut::Result) { ++failures; };
        {
            SinkRecorder recorder(sink_);
            QVERIFY(recorder.started());
            QCOMPARE(out.playBuiltIn(QStringLiteral("Chime_1"), failed), SoundOut::Result::Played);
            QTRY_VERIFY_WITH_TIMEOUT(recorder.heard(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 15000);
        }
        QVERIFY(controlServer("stop"));
        QCOMPARE(out.playBuiltIn(QStringLiteral("Chime_2"), failed), SoundOut::Result::Played);
        QTRY_COMPARE_WITH_TIMEOUT(failures, 1, 10000);
        QCOMPARE(out.playFile(files_.filePath(QStringLiteral("tone.wav")), failed),
                 SoundOut::Result::Played);
        QTRY_COMPARE_WITH_TIMEOUT(failures, 2, 10000);

        QVERIFY(controlServer("start"));
        SinkRecorder recorder(sink_);
        QVERIFY(recorder.started());
        QCOMPARE(out.playBuiltIn(QStringLiteral("Chime_1"), failed), SoundOut::Result::Played);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.heard(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!out.isPlaying(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.fellSilent(), 5000);
        recorder.clear();
        QCOMPARE(out.playFile(files_.filePath(QStringLiteral("tone.mp3")), failed),
                 SoundOut::Result::Played);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.heard(), 10000);
        out.stop();
        QCOMPARE(failures, 2);
    }

    void cleanupTestCase() {
        // Let the sound server answer the last stream's closing before the process exits:
        // Qt 6.4 tears its PulseAudio connection down at exit, and an answer arriving in
        // the middle of that aborts inside libpulse.
        QTest::qWait(500);
    }

private:
    // Asks sound_out_audio_test.sh to stop or start the server; true once it has.
    static bool controlServer(const char* request) {
        const QDir control(qEnvironmentVariable("TIDEMARK_AUDIO_SERVER_CONTROL"));
        QFile requests(control.filePath(QStringLiteral("server.requests")));
        if (!requests.open(QIODevice::WriteOnly))
            return false;
        requests.write(QByteArray(request) + '\n');
        requests.close();
        QFile answers(control.filePath(QStringLiteral("server.answers")));
        return answers.open(QIODevice::ReadOnly) && answers.readLine().trimmed() == "done";
    }

    QString sink_;
    QDir files_;
};

QTEST_GUILESS_MAIN(SoundOutAudioTest)
#include "sound_out_audio_test.moc"
