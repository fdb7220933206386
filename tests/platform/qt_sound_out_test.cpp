// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_sound_out.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs with or without an audio device: the answers must be the same either way.
class QtSoundOutTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void builtInSoundsAlwaysPlay_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("exact") << QStringLiteral("Chime_1");
        QTest::newRow("other case") << QStringLiteral("simulatedchurchbell");
        QTest::newRow("unknown name plays the default sound") << QStringLiteral("NoSuchSound");
        QTest::newRow("empty") << QString();
    }
    void builtInSoundsAlwaysPlay() {
        QFETCH(QString, name);
        QtSoundOut out;
        QCOMPARE(out.playBuiltIn(name), SoundOut::Result::Played);
        out.stop();
        QVERIFY(!out.isPlaying());
    }

    void missingFileIsReported() {
        QtSoundOut out;
        QCOMPARE(out.playFile(dir_.filePath(QStringLiteral("gone.wav"))),
                 SoundOut::Result::FileMissing);
        QVERIFY(!out.isPlaying());
    }

    void unplayableFilesAreReported_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text renamed .mp3")
            << QStringLiteral("notes.mp3")
            << QByteArray("shopping list: milk, eggs\n").repeated(40);
        QTest::newRow("empty .wav") << QStringLiteral("empty.wav") << QByteArray();
        QTest::newRow("truncated wave header")
            << QStringLiteral("cut.wav") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16);
    }
    void unplayableFilesAreReported() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        const QString path = dir_.filePath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        QtSoundOut out;
        // The call does not wait for the file to load: the failure comes after it.
        int failures = 0;
        QCOMPARE(out.playFile(path,
                              [&](SoundOut::Result result) {
                                  QCOMPARE(result, SoundOut::Result::NotPlayable);
                                  ++failures;
                              }),
                 SoundOut::Result::Played);
        QTRY_COMPARE(failures, 1);
        QVERIFY(!out.isPlaying());
        // The file is released again: the user can delete it.
        QVERIFY(QFile::remove(path));
    }

    // Stopped before it failed, a play tells nothing more.
    void stoppedFileTellsNoFailure() {
        const QString path = dir_.filePath(QStringLiteral("notes.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("not a sound\n").repeated(40));
        file.close();
        QtSoundOut out;
        int failures = 0;
        out.playFile(path, [&](SoundOut::Result) { ++failures; });
        out.stop();
        // A second play that fails is told: it also shows that the first one had its turn.
        out.playFile(path, [&](SoundOut::Result) { failures += 10; });
        QTRY_COMPARE(failures, 10);
    }

    void folderIsNotPlayable() {
        QtSoundOut out;
        QCOMPARE(out.playFile(dir_.path()), SoundOut::Result::NotPlayable);
    }

    void waveFilePlaysAndStops() {
        const QString path = dir_.filePath(QStringLiteral("bell.wav"));
        QVERIFY(QFile::copy(QStringLiteral(":/sounds/AlarmBell.wav"), path));
        QtSoundOut out;
        QCOMPARE(out.playFile(path), SoundOut::Result::Played);
        out.stop();
        QVERIFY(!out.isPlaying());
        // A second play of the same output works after a stop.
        QCOMPARE(out.playFile(path), SoundOut::Result::Played);
        QCOMPARE(out.playFile(dir_.filePath(QStringLiteral("gone.mp3"))),
                 SoundOut::Result::FileMissing);
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(QtSoundOutTest)
#include "qt_sound_out_test.moc"
