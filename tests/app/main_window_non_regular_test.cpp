// SPDX-License-Identifier: GPL-3.0-or-later
// A named pipe or a folder under a day's or the settings' name: the window refuses it
// with the reason and the path, and never opens it for reading (a pipe with no writer
// would stop the clock and the alarms, or the start, for good).

#include "main_window_fixture.h"
#include "message_catalogue.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

class MainWindowNonRegularTest : public QObject {
    Q_OBJECT
private slots:
    void aPipeOrFolderNamedAsADayIsRefusedWithoutOpeningIt() {
        MainWindowFixture f;
        MainWindow& window = f.start();
        const QString pipe = f.path(QStringLiteral("pipe.dts"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString folder = f.path(QStringLiteral("folder.dtw"));
        QVERIFY(QDir().mkdir(folder));
        for (const QString& path : {pipe, folder}) {
            window.openGivenFile(path);
            QVERIFY(!f.prompter.asked.isEmpty());
            QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgNotRegularFile, path));
        }
    }

    void aPipeAsTheSettingsFileNeitherStopsTheStartNorIsReplaced() {
        MainWindowFixture f;
        const QString settings = f.services().environmentPath;
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
        f.start();
        f.stop();
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(settings).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
        QVERIFY(!f.prompter.asked.isEmpty());
        QCOMPARE(f.prompter.asked.last().text, fileErrorText(kMsgNotRegularFile, settings));
    }
};

QTEST_MAIN(MainWindowNonRegularTest)
#include "main_window_non_regular_test.moc"
