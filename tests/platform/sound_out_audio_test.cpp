#include "qt_sound_out.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {

constexpr int rate = 44100;

// Records what the test's audio sink plays, as 16-bit mono samples.
class SinkRecorder {
public:
    explicit SinkRecorder(const QString& sink) {
        parec_.setProgram(QStringLiteral("parec"));
        parec_.setArguments({QStringLiteral("--device=%1.monitor").arg(sink),
                             QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                             QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--channels=1"),
                             QStringLiteral("--latency-msec=20")});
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
    // Quiet for at least the last quarter of a second.
    bool fellSilent() const { return frames() >= rate / 4 && rms(rate / 4) < 0.001; }

private:
    double sample(qsizetype i) const {
        return qFromLittleEndian<qint16>(data_.constData() + 2 * i) / 32768.0;
    }

    QProcess parec_;
    QByteArray data_;
};

} // namespace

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
        QVERIFY(recorder.frames() > rate / 2);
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

    void cleanupTestCase() {
        // Let the sound server answer the last stream's closing before the process exits:
        // Qt 6.4 tears its PulseAudio connection down at exit, and an answer arriving in
        // the middle of that aborts inside libpulse.
        QTest::qWait(500);
    }

private:
    QString sink_;
    QDir files_;
};

QTEST_GUILESS_MAIN(SoundOutAudioTest)
#include "sound_out_audio_test.moc"
