// SPDX-License-Identifier: GPL-3.0-or-later
// Saving under failure: every failing step of a save (a write that stops part-way, the
// final sync, the close, the backup, the rename), a real full disk, and what a save
// leaves behind (permissions, temporary files, non-regular targets).

#include "alarm_settings.h"
#include "day_plan.h"
#include "environment_file.h"
#include "file_fixtures.h"
#include "file_system_calls.h"
#include "message_catalogue.h"
#include "schedule_file.h"
#include "schedule_file_format.h"
#include "scripted_prompter.h"
#include "week_schedule.h"
#include "week_schedule_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace file_fixtures;

namespace {

DayPlan planOf(int frames, const QString& memo = QString()) {
    DayPlan plan;
    for (int i = 0; i < frames; ++i) {
        ScheduleFrame frame;
        frame.setStart({quint8(i % 24), 0, 0});
        frame.setDuration({1, 0, 0});
        frame.setName(QStringLiteral("Item %1").arg(i));
        frame.setMemo(memo);
        plan.append(frame);
    }
    return plan;
}

// The system calls of a save, with one step failing as a full disk or a failing device
// would make it fail.
class FailingCalls : public FileSystemCalls {
public:
    enum class Step { None, Write, Sync, Close, Link, Rename, FolderSync };
    Step failing = Step::None;
    int error = EIO;
    qint64 writeBudget = 0; // bytes written before a failing write step fails

    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (failing != Step::Write)
            return FileSystemCalls::write(fd, data, size);
        const std::size_t allowed = std::size_t(qMax<qint64>(0, writeBudget));
        if (allowed == 0) {
            errno = error;
            return -1;
        }
        const ssize_t n = FileSystemCalls::write(fd, data, qMin(size, allowed));
        writeBudget -= n;
        return n;
    }
    int fsync(int fd) override {
        struct stat info {};
        ::fstat(fd, &info);
        const bool folder = S_ISDIR(info.st_mode);
        if ((failing == Step::Sync && !folder) || (failing == Step::FolderSync && folder))
            return failWith();
        return FileSystemCalls::fsync(fd);
    }
    int close(int fd) override {
        const int result = FileSystemCalls::close(fd);
        return failing == Step::Close ? failWith() : result;
    }
    int link(const char* existing, const char* newName) override {
        return failing == Step::Link ? failWith() : FileSystemCalls::link(existing, newName);
    }
    int rename(const char* from, const char* to) override {
        return failing == Step::Rename ? failWith() : FileSystemCalls::rename(from, to);
    }

private:
    int failWith() {
        errno = error;
        return -1;
    }
};

// Passes the first `budget` bytes to the real device, then fails: a device that fails
// after N bytes.
class FailAfterDevice : public QIODevice {
public:
    FailAfterDevice(QIODevice& out, qint64 budget) : out_(out), budget_(budget) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (budget_ <= 0)
            return -1;
        const qint64 n = out_.write(data, qMin(size, budget_));
        budget_ -= n;
        return n;
    }

private:
    QIODevice& out_;
    qint64 budget_;
};

class FailAfterScheduleFile : public ScheduleFile {
public:
    FailAfterScheduleFile(Prompter* prompter, qint64 budget)
        : ScheduleFile(prompter), budget_(budget) {}

protected:
    bool writeImage(QIODevice& out, const QByteArray& image) override {
        FailAfterDevice device(out, budget_);
        return ScheduleFile::writeImage(device, image);
    }

private:
    qint64 budget_;
};

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// A folder holding plan.dts and an older plan.BAK, and what a save must leave of them.
class SaveFixture : public TempFolderTest {
protected:
    void SetUp() override {
        writeBytes(path, oldFile);
        writeBytes(backup, oldBackup);
    }
    void expectUntouched() const {
        EXPECT_EQ(readBytes(path), oldFile);
        EXPECT_EQ(readBytes(backup), oldBackup);
        EXPECT_EQ(entriesOf(dir.path()), (QStringList{u"plan.BAK"_qs, u"plan.dts"_qs}));
    }

    const QString path = pathOf(u"plan.dts"_qs);
    const QString backup = pathOf(u"plan.BAK"_qs);
    const QByteArray oldFile = schedule_file_format::encode(planOf(2), u"old"_qs);
    const QByteArray oldBackup = schedule_file_format::encode(planOf(1), u"older"_qs);
    const DayPlan newPlan = planOf(40, u"a memo long enough to need a few kilobytes"_qs);
};

struct FailingStep {
    const char* name;
    FailingCalls::Step step;
    int error;
    qint64 writeBudget;
    MessageNumber shown;
};

class SaveStepFails : public SaveFixture, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(SaveStepFails, FailsWithItsMessageAndLeavesFileAndBackupAsTheyWere) {
    const FailingStep& c = GetParam();
    FailingCalls calls;
    calls.failing = c.step;
    calls.error = c.error;
    calls.writeBudget = c.writeBudget;
    ScriptedPrompter prompter;
    ScheduleFile file(&prompter);
    file.setFileSystemCalls(&calls);
    file.setPath(path);
    file.setSaveFlags(FileHandler::KeepBackup);
    EXPECT_EQ(file.write(newPlan), kMsgFileHandling);
    expectUntouched();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, message(kMsgSystemErrorTitle));
    EXPECT_TRUE(prompter.asked[0].text.startsWith(path + u"\n\n"_qs + message(c.shown)))
        << prompter.asked[0].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, SaveStepFails,
    ::testing::Values(
        FailingStep{"DiskFullAtTheFirstByte", FailingCalls::Step::Write, ENOSPC, 0, kMsgDiskFull},
        FailingStep{"DiskFullPartWay", FailingCalls::Step::Write, ENOSPC, 300, kMsgDiskFull},
        FailingStep{"QuotaPartWay", FailingCalls::Step::Write, EDQUOT, 4096, kMsgDiskFull},
        FailingStep{"IoErrorPartWay", FailingCalls::Step::Write, EIO, 100, kMsgWriteFailed},
        FailingStep{"SyncFails", FailingCalls::Step::Sync, EIO, 0, kMsgWriteFailed},
        FailingStep{"SyncFindsTheDiskFull", FailingCalls::Step::Sync, ENOSPC, 0, kMsgDiskFull},
        FailingStep{"CloseFails", FailingCalls::Step::Close, EIO, 0, kMsgWriteFailed},
        FailingStep{"BackupLinkFails", FailingCalls::Step::Link, EIO, 0, kMsgWriteFailed},
        FailingStep{"RenameFails", FailingCalls::Step::Rename, EIO, 0, kMsgWriteFailed}),
    [](const ::testing::TestParamInfo<FailingStep>& info) { return info.param.name; });

TEST_F(SaveFixture, ADeviceThatFailsAfterNBytesNeverReplacesTheFile) {
    const qint64 size = schedule_file_format::encode(newPlan, {}).size();
    for (const qint64 budget : {qint64(0), qint64(1), size / 2, size - 1}) {
        ScriptedPrompter prompter;
        FailAfterScheduleFile file(&prompter, budget);
        file.setPath(path);
        file.setSaveFlags(FileHandler::KeepBackup);
        EXPECT_EQ(file.write(newPlan), kMsgFileHandling) << budget;
        expectUntouched();
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_TRUE(prompter.asked[0].text.contains(message(kMsgWriteFailed)));
    }
}

TEST_F(SaveFixture, AFailedFolderSyncAfterTheRenameIsReportedNotHidden) {
    FailingCalls calls;
    calls.failing = FailingCalls::Step::FolderSync;
    ScriptedPrompter prompter;
    ScheduleFile file(&prompter);
    file.setFileSystemCalls(&calls);
    file.setPath(path);
    file.setSaveFlags(FileHandler::KeepBackup);
    EXPECT_EQ(file.write(newPlan), kMsgFileHandling);
    EXPECT_EQ(prompter.asked.size(), 1);
    // The new content is complete, and the previous one is the backup.
    EXPECT_EQ(readBytes(path), schedule_file_format::encode(newPlan, {}));
    EXPECT_EQ(readBytes(backup), oldFile);
}

TEST_F(SaveFixture, FileSystemsWithoutHardLinksGetACopiedBackup) {
    FailingCalls calls;
    calls.failing = FailingCalls::Step::Link;
    calls.error = EPERM;
    ScheduleFile file;
    file.setFileSystemCalls(&calls);
    file.setPath(path);
    file.setSaveFlags(FileHandler::KeepBackup);
    ASSERT_EQ(file.write(newPlan), 0);
    EXPECT_EQ(readBytes(backup), oldFile);
    EXPECT_EQ(readBytes(path), schedule_file_format::encode(newPlan, {}));
}

TEST_F(SaveFixture, BackupAndNewFileKeepThePermissionsOfThePrivateFile) {
    QFile::remove(backup);
    ::chmod(QFile::encodeName(path).constData(), 0600);
    for (FailingCalls::Step linkStep : {FailingCalls::Step::None, FailingCalls::Step::Link}) {
        FailingCalls calls;
        calls.failing = linkStep;
        calls.error = EXDEV; // the copied backup
        ScheduleFile file;
        file.setFileSystemCalls(&calls);
        file.setPath(path);
        file.setSaveFlags(FileHandler::KeepBackup);
        ASSERT_EQ(file.write(newPlan), 0);
        EXPECT_EQ(modeOf(backup), mode_t(0600));
        EXPECT_EQ(modeOf(path), mode_t(0600));
    }
}

TEST_F(TempFolderTest, AGroupTheUserIsNotInDoesNotPassItsRightsToTheUsersOwnGroup) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || nobody == nullptr)
        GTEST_SKIP() << "needs root, to give a user's file a group the user is not in";
    // nobody's day, of root's group, which the group may read; nobody saves it.
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray day = QFile::encodeName(pathOf(u"shared.dts"_qs));
    ScheduleFile written;
    written.setPath(pathOf(u"shared.dts"_qs));
    ASSERT_EQ(written.write(planOf(1)), 0);
    ASSERT_EQ(::chown(folder.constData(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chown(day.constData(), nobody->pw_uid, 0), 0);
    ASSERT_EQ(::chmod(day.constData(), 0640), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
                             ::setuid(nobody->pw_uid) == 0;
        ScheduleFile file;
        file.setPath(QFile::decodeName(day));
        ::_exit(dropped && file.write(planOf(2)) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "nobody's save failed";
    struct stat info {};
    ASSERT_EQ(::stat(day.constData(), &info), 0);
    EXPECT_EQ(info.st_gid, nobody->pw_gid);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600))
        << "the group's read right went to nobody's group";
}

TEST_F(TempFolderTest, ANewFileTakesTheUmaskAndNoTemporaryIsVisible) {
    const mode_t previous = ::umask(027);
    ScheduleFile file;
    file.setPath(pathOf(u"new.dts"_qs));
    const int written = file.write(planOf(1));
    ::umask(previous);
    ASSERT_EQ(written, 0);
    EXPECT_EQ(modeOf(file.path()), mode_t(0640));
    EXPECT_EQ(entriesOf(dir.path()), QStringList{u"new.dts"_qs});
}

TEST_F(SaveFixture, TemporariesOfAKilledSaveAreRemovedByTheNextSave) {
    // What a save killed before its renames leaves: hidden, and ours by their names.
    writeBytes(pathOf(u".plan.dts.tdmk-Ab12Cd"_qs), "half");
    writeBytes(pathOf(u".plan.BAK.tdmk-Zz99Yy"_qs), "half");
    writeBytes(pathOf(u".plan.dts.tdmk-notours"_qs), "someone else's");
    ScheduleFile file;
    file.setPath(path);
    file.setSaveFlags(FileHandler::KeepBackup);
    ASSERT_EQ(file.write(newPlan), 0);
    EXPECT_EQ(entriesOf(dir.path()),
              (QStringList{u".plan.dts.tdmk-notours"_qs, u"plan.BAK"_qs, u"plan.dts"_qs}));
}

TEST_F(TempFolderTest, ALinkIsFollowedAndANonRegularTargetIsNeverReplaced) {
    const QString real = pathOf(u"real.dts"_qs);
    writeBytes(real, "old");
    const QString link = pathOf(u"link.dts"_qs);
    ASSERT_TRUE(QFile::link(real, link));
    ScheduleFile file;
    file.setPath(link);
    ASSERT_EQ(file.write(planOf(1)), 0);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(real), schedule_file_format::encode(planOf(1), {}));

    const QString pipe = pathOf(u"pipe"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString pipeLink = pathOf(u"settings.dev"_qs);
    ASSERT_TRUE(QFile::link(pipe, pipeLink));
    ASSERT_TRUE(QDir().mkdir(pathOf(u"folder.dts"_qs)));
    for (const QString& target : {pipe, pipeLink, pathOf(u"folder.dts"_qs)}) {
        ScriptedPrompter prompter;
        ScheduleFile onto(&prompter);
        onto.setPath(target);
        EXPECT_EQ(onto.write(planOf(1)), kMsgFileHandling);
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.asked[0].text, fileErrorText(kMsgNotRegularFile, target));
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(TempFolderTest, PipesAndFoldersAreNeverOpenedForReading) {
    const QString pipe = pathOf(u"pipe.dts"_qs);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(pathOf(u"folder.dts"_qs)));
    for (const QString& path : {pipe, pathOf(u"folder.dts"_qs)}) {
        ScheduleFile file;
        file.setPath(path);
        EXPECT_EQ(file.read(), nullptr); // a pipe would block here with no writer
        EXPECT_EQ(file.lastError(), kMsgNotRegularFile);
        EXPECT_EQ(file.frameCountOf(path), 0);
        EXPECT_EQ(FileHandler::readProblemOf(path), kMsgNotRegularFile);
        EXPECT_TRUE(FileHandler().readFile(path, 0, 24).isEmpty()); // the window's kind probe
        WeekScheduleFile week;
        week.setPath(path);
        EXPECT_EQ(week.read(), nullptr);
        EXPECT_EQ(week.lastError(), kMsgNotRegularFile);
        AlarmSettings alarm;
        WeekSchedule weekSettings;
        EXPECT_NE(EnvironmentFile(alarm, weekSettings).read(path), 0);
    }
}

// Runs `body` as a user whom permissions stop: this one, or (as root) the user nobody in
// a child process. Answers the body's verdict; the child reports it through a pipe, as
// its exit status may be lost where SIGCHLD is ignored.
template <typename Body> bool asUnprivilegedUser(const QString& folder, Body body) {
    if (::geteuid() != 0)
        return body();
    ::chmod(QFile::encodeName(folder).constData(), 0777);
    int verdict[2];
    if (::pipe(verdict) != 0)
        return false;
    if (::fork() == 0) {
        const char ok = ::setuid(65534) == 0 && body() ? 1 : 0;
        [[maybe_unused]] const ssize_t told = ::write(verdict[1], &ok, 1);
        ::_exit(0);
    }
    ::close(verdict[1]);
    char ok = 0;
    const bool told = ::read(verdict[0], &ok, 1) == 1;
    ::close(verdict[0]);
    return told && ok == 1;
}

TEST_F(TempFolderTest, UnreadableFilesAndUnwritableFoldersSayWhyWithThePath) {
    const QString locked = pathOf(u"locked.dts"_qs);
    const QString folder = pathOf(u"readonly"_qs);
    const QString inside = folder + u"/plan.dts"_qs;
    const QByteArray day = fixture("one_free_frame.dts");
    QStringList seen;
    const bool ok = asUnprivilegedUser(dir.path(), [&] {
        QFile out(locked);
        if (!out.open(QIODevice::WriteOnly) || out.write(day) != day.size())
            return false;
        out.close();
        ::chmod(QFile::encodeName(locked).constData(), 0);
        ScheduleFile file;
        file.setPath(locked);
        const bool unreadable = file.read() == nullptr && file.lastError() == kMsgNoPermission &&
                                FileHandler::readProblemOf(locked) == kMsgNoPermission;

        if (!QDir().mkdir(folder))
            return false;
        QFile old(inside);
        if (!old.open(QIODevice::WriteOnly) || old.write("old") != 3)
            return false;
        old.close();
        ::chmod(QFile::encodeName(folder).constData(), 0500);
        ScriptedPrompter prompter;
        ScheduleFile save(&prompter);
        save.setPath(inside);
        save.setSaveFlags(FileHandler::KeepBackup);
        const bool refused =
            save.write(planOf(1)) == kMsgFileHandling && prompter.asked.size() == 1 &&
            prompter.asked[0].text == fileErrorText(kMsgFolderNotWritable, inside) &&
            readBytes(inside) == "old";
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        return unreadable && refused;
    });
    EXPECT_TRUE(ok) << "a mode-000 file reads as 'no permission' and a save into a read-only "
                       "folder says 'folder not writable' with the path";
}

TEST_F(TempFolderTest, AWeekFileAndADayFileOfOneNameKeepTheirOwnBackups) {
    const QString day = pathOf(u"plan.dts"_qs);
    const QString week = pathOf(u"plan.dtw"_qs);
    writeBytes(day, fixture("three_frames.dts"));
    writeBytes(week, fixture("monday.dtw"));
    ScheduleFile dayFile;
    dayFile.setPath(day);
    dayFile.setSaveFlags(FileHandler::KeepBackup);
    ASSERT_EQ(dayFile.write(planOf(1)), 0);
    WeekScheduleFile weekFile;
    weekFile.setPath(week);
    ASSERT_EQ(weekFile.write(WeekSchedule()), 0);
    EXPECT_EQ(readBytes(pathOf(u"plan.BAK"_qs)), fixture("three_frames.dts"));
    EXPECT_EQ(readBytes(pathOf(u"plan.BAKW"_qs)), fixture("monday.dtw"));
}

// A real small file system that fills up: skipped where no tmpfs can be mounted.
class FullDisk : public TempFolderTest {
protected:
    void SetUp() override {
        mountPoint = pathOf(u"small"_qs);
        ASSERT_TRUE(QDir().mkdir(mountPoint));
        if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0,
                    "size=64k,mode=0700") != 0)
            GTEST_SKIP() << "cannot mount a 64 KiB tmpfs here (" << std::strerror(errno)
                         << "); the failing-step tests cover a full disk";
        mounted = true;
    }
    void TearDown() override {
        if (mounted)
            ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
    }
    // Fills the file system to its last byte.
    void fill() const {
        QFile filler(mountPoint + u"/filler"_qs);
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) > 0) {
        }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) > 0) {
        }
    }
    QString mountPoint;
    bool mounted = false;
};

TEST_F(FullDisk, SmallAndLargeSavesFailWholeAndKeepFileAndBackup) {
    const QString path = mountPoint + u"/day.dts"_qs;
    const QString backup = mountPoint + u"/day.BAK"_qs;
    ScheduleFile first;
    first.setPath(path);
    first.setSaveFlags(FileHandler::KeepBackup);
    ASSERT_EQ(first.write(planOf(1)), 0);
    ASSERT_EQ(first.write(planOf(2)), 0);
    const QByteArray onDisk = readBytes(path);
    const QByteArray backedUp = readBytes(backup);
    fill();
    for (const int frames : {1, 3, 50}) { // a few hundred bytes to over 20 KB
        ScriptedPrompter prompter;
        ScheduleFile file(&prompter);
        file.setPath(path);
        file.setSaveFlags(FileHandler::KeepBackup);
        EXPECT_EQ(file.write(planOf(frames, QString(200, u'm'))), kMsgFileHandling) << frames;
        EXPECT_EQ(readBytes(path), onDisk);
        EXPECT_EQ(readBytes(backup), backedUp);
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.asked[0].text, fileErrorText(kMsgDiskFull, path));
    }
    EXPECT_EQ(entriesOf(mountPoint), (QStringList{u"day.BAK"_qs, u"day.dts"_qs, u"filler"_qs}));
}

TEST_F(FullDisk, SettingsWrittenOntoAFullDiskKeepThePreviousFile) {
    const QString path = mountPoint + u"/TidemarkEnv.dev"_qs;
    AlarmSettings alarm;
    WeekSchedule week;
    EnvironmentFile before(alarm, week);
    ASSERT_TRUE(before.write(path));
    const QByteArray onDisk = readBytes(path);
    fill();
    ScriptedPrompter prompter;
    EnvironmentFile env(alarm, week, &prompter);
    EnvironmentSettings settings;
    settings.recentFiles = QStringList(10, QString(200, u'p'));
    env.setSettings(settings);
    EXPECT_FALSE(env.write(path));
    EXPECT_EQ(readBytes(path), onDisk);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].text, fileErrorText(kMsgDiskFull, path));
}

} // namespace
