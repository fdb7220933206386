// SPDX-License-Identifier: GPL-3.0-or-later
#include "loading_sound_out.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Warnings of this process that name a module, counted by countModuleWarnings.
int moduleWarnings = 0;

void countModuleWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && text.contains(QStringLiteral("tidemark_no_such_sound")))
        ++moduleWarnings;
}

} // namespace

// The program's sound output loads the sound module on the first play and then plays
// through it: the answers are those of the module's output, with or without an audio
// device.
class LoadingSoundOutTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void answersAtOnceWhatNeedsNoModule() {
        LoadingSoundOut out;
        QCOMPARE(out.playFile(dir_.filePath(QStringLiteral("gone.wav"))),
                 SoundOut::Result::FileMissing);
        QCOMPARE(out.playFile(dir_.path()), SoundOut::Result::NotPlayable);
        out.stop();
        QVERIFY(!out.isPlaying());
        QTest::qWait(50);
        QVERIFY(!out.isLoaded());
    }

    // The first play does not wait for the module; the module's output then decodes the
    // file and tells that it is no sound.
    void unplayableFileIsReportedThroughTheModule() {
        const QString path = writeFile(QStringLiteral("notes.mp3"), "shopping list\n");
        LoadingSoundOut out;
        QList<SoundOut::Result> failures;
        const auto record = [&](SoundOut::Result result) { failures.append(result); };
        QCOMPARE(out.playBuiltIn(QStringLiteral("Chime_1")), SoundOut::Result::Played);
        QCOMPARE(out.playFile(path, record), SoundOut::Result::Played);
        QVERIFY(!out.isLoaded());
        QTRY_VERIFY(out.isLoaded());
        QTRY_COMPARE(failures, QList<SoundOut::Result>({SoundOut::Result::NotPlayable}));
        QVERIFY(QFile::remove(path)); // released again
        // Played through the module from now on: a file is checked there.
        QCOMPARE(out.playFile(path), SoundOut::Result::FileMissing);
        out.stop();
        QVERIFY(!out.isPlaying());
    }

    // An alarm is near: the module loads ahead of its sound, and nothing plays.
    void prepareLoadsTheModuleWithoutPlaying() {
        LoadingSoundOut out;
        out.prepare();
        QTRY_VERIFY(out.isLoaded());
        QVERIFY(!out.isPlaying());
        out.prepare();
        QVERIFY(!out.isPlaying());
    }

    // Esc while the module still loads: the sounds asked for never start.
    void stopWhileLoadingCancelsThePlays() {
        const QString path = writeFile(QStringLiteral("notes.wav"), "not a sound\n");
        LoadingSoundOut out;
        int failures = 0;
        out.playBuiltIn(QStringLiteral("AlarmBell"), [&](SoundOut::Result) { ++failures; });
        out.playFile(path, [&](SoundOut::Result) { ++failures; });
        out.stop();
        QTRY_VERIFY(out.isLoaded());
        QVERIFY(!out.isPlaying());
        // A later play that fails is told: it also shows that the stopped ones had their turn.
        out.playFile(path, [&](SoundOut::Result) { failures += 10; });
        QTRY_COMPARE(failures, 10);
    }

    // Every play fails as a sound that cannot be played, and the reason is written once.
    void missingModuleFailsEveryPlay() {
        const QString path = writeFile(QStringLiteral("bell.wav"), "RIFF");
        const QtMessageHandler previous = qInstallMessageHandler(countModuleWarnings);
        moduleWarnings = 0;
        LoadingSoundOut out(QStringLiteral("tidemark_no_such_sound"));
        QList<SoundOut::Result> failures;
        const auto record = [&](SoundOut::Result result) { failures.append(result); };
        QCOMPARE(out.playBuiltIn(QStringLiteral("Chime_2"), record), SoundOut::Result::Played);
        QCOMPARE(out.playFile(path, record), SoundOut::Result::Played);
        QTRY_COMPARE(failures.size(), 2);
        QCOMPARE(out.playBuiltIn(QStringLiteral("Chime_2"), record), SoundOut::Result::Played);
        QTRY_COMPARE(failures.size(), 3);
        qInstallMessageHandler(previous);
        QCOMPARE(failures, QList<SoundOut::Result>(3, SoundOut::Result::NotPlayable));
        QCOMPARE(moduleWarnings, 1);
        QVERIFY(!out.isLoaded());
        QVERIFY(!out.isPlaying());
    }

private:
    QString writeFile(const QString& name, const QByteArray& line) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(line.repeated(40));
        return path;
    }

    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(LoadingSoundOutTest)
#include "loading_sound_out_test.moc"
