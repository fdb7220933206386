// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm engine with the real sound output, no sound server needed: the pop-up never
// waits for a sound file, and a file that does not play is told in the error window.

#include "alarm_rig.h"
#include "message_catalogue.h"
#include "qt_sound_out.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class AlarmSoundTest : public QObject {
    Q_OBJECT
private slots:
    void popupDoesNotWaitForTheSoundFile() {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("notsound.wav"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("not a sound at all\n").repeated(50));
        file.close();

        AlarmRig rig;
        QtSoundOut sound;
        rig.alarm.setSoundOut(&sound);
        rig.add(QStringLiteral("仕事"), 9, 0, 1, 30);
        rig.enablePoints({1});
        rig.config.setSoundSource(1, 1);
        rig.config.setSoundFile(1, bad);
        rig.start(AlarmRig::at(10, 24, 59));
        rig.tick(AlarmRig::at(10, 25));
        // The pop-up is up on the tick that fired; the file's failure comes after it.
        QCOMPARE(rig.fires.size(), 1);
        QVERIFY(rig.errors.isEmpty());
        QTRY_COMPARE(rig.errors, QList<int>({kMsgSoundFileNotPlayable}));
    }
};

QTEST_GUILESS_MAIN(AlarmSoundTest)
#include "alarm_sound_test.moc"
