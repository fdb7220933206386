// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real tdmk on temporary files: round trips, the week count and error exits.
#include "day_plan.h"
#include "free_frame.h"
#include "plan_files.h"
#include "schedule_file.h"
#include "schedule_file_format.h"
#include "week_schedule.h"
#include "week_schedule_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What one run of tdmk left behind: how it ended and its two output streams, kept apart because
// the tests expect results on one and messages on the other.
struct Outcome {
    // Unix exit codes lie between 0 and 255, so -1 tells a crash from an error exit of tdmk's own.
    int status = -1;
    QString out;
    QString err;
};

// Starts the binary with `input` on its standard input, waits up to a minute for its end and
// collects both streams decoded as UTF-8. Binary output would not survive that decoding, so a test
// that needs it runs its own QProcess.
Outcome tdmk(const QStringList& args, const QByteArray& input = QByteArray()) {
    QProcess process;
    process.start(QStringLiteral(TDMK_BINARY), args);
    process.write(input);
    // Takes effect once `input` has been written, and gives the child its end of file; without it
    // a command reading the standard input would go on waiting for more.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content of the file, which is flushed and closed when `file` goes out of
// scope, so tdmk can read it as soon as this returns. The function is void because ASSERT_TRUE
// needs a plain return; a failed open ends this function, not the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads a day file through the program's own reader and copies the frames out by value, so the
// list stays usable after `file` is gone.
QList<ScheduleFrame> framesOf(const QString& path) {
    ScheduleFile file;
    file.setPath(path);
    const DayPlan* plan = file.read();
    QList<ScheduleFrame> frames;
    // The test of `plan` is part of the loop condition, so a failed read, which gives null, ends
    // in an empty list.
    for (int i = 0; plan && i < plan->count(); ++i)
        frames.append(*plan->item(i));
    return frames;
}

// Gives the tests a temporary directory and a sample day. gtest builds a new fixture for each
// test, so names such as day.dts can be used again without one test seeing another's files; the
// directory is removed with the fixture.
class TdmkCli : public ::testing::Test {
protected:
    // Joins the name to the directory and creates nothing, so it serves for files that must be
    // missing as well.
    QString path(const QString& name) const { return dir.filePath(name); }
    // A day whose memo and item need quoting in every format.
    QString sampleDay() {
        // The frames close the ring of the day: 6:00 plus 1:00 is 7:00, plus 10:30:15 is 17:30:15,
        // plus 12:29:45 is 30:00, which is 6:00 again. The lengths add up to 24:00, so this day
        // passes tdmk check; a change to one time needs a matching change to its neighbour.
        const QString p = path(QStringLiteral("day.dts"));
        writePlan(p,
                  {makeFrame({6, 0, 0}, {1, 0, 0}, QStringLiteral("起床"), 0xFFFFFF,
                             QStringLiteral("おはよう, \"world\"\nsecond line; ok\\")),
                   makeFrame({7, 0, 0}, {10, 30, 15}, QStringLiteral("Work, office"), 0xFF0000),
                   makeFrame({17, 30, 15}, {12, 29, 45}, QStringLiteral("就寝"), 0xC0C0C0)},
                  QStringLiteral("平日, \"weekday\""));
        return p;
    }
    QTemporaryDir dir;
};

// Compares bytes instead of frames, so the title, the colours and the memos have to come back as
// exactly as the times.
TEST_F(TdmkCli, JsonRoundTripGivesTheIdenticalBytes) {
    for (const QString& original :
         {sampleDay(), QStringLiteral(TIDEMARK_TEST_DATA_DIR "/three_frames.dts"),
          QStringLiteral(TIDEMARK_TEST_DATA_DIR "/one_free_frame.dts")}) {
        const QString json = path(QStringLiteral("day.json"));
        const QString back = path(QStringLiteral("back.dts"));
        // The passes share these names; without the removal a back.dts from the pass before could
        // be taken for the new result.
        QFile::remove(back);
        Outcome r = tdmk({QStringLiteral("export"), original, QStringLiteral("--format"),
                          QStringLiteral("json"), QStringLiteral("-o"), json});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        r = tdmk({QStringLiteral("import"), json, QStringLiteral("-o"), back});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(bytesOf(back), bytesOf(original)) << original.toStdString();
    }
}

// Compares the frames and not the bytes, so the day's title plays no part in the result here.
TEST_F(TdmkCli, CsvAndIcalRoundTripsKeepEveryFrame) {
    const QString original = sampleDay();
    for (const char* format : {"csv", "ics"}) {
        const QString exported = path(QStringLiteral("day.") + QLatin1String(format));
        const QString back =
            path(QStringLiteral("back-") + QLatin1String(format) + QStringLiteral(".dts"));
        QStringList args{QStringLiteral("export"),   original,
                         QStringLiteral("--format"), QLatin1String(format),
                         QStringLiteral("-o"),       exported};
        // Without --date the events would be put on the current day, as the next test shows; a
        // fixed date makes the exported file the same on each run.
        if (QLatin1String(format) == QLatin1String("ics"))
            args << QStringLiteral("--date") << QStringLiteral("2024-03-05");
        Outcome r = tdmk(args);
        ASSERT_EQ(r.status, 0) << format << r.err.toStdString();
        r = tdmk({QStringLiteral("import"), exported, QStringLiteral("-o"), back});
        ASSERT_EQ(r.status, 0) << format << r.err.toStdString();
        EXPECT_EQ(framesOf(back), framesOf(original)) << format;
    }
}

TEST_F(TdmkCli, ExportToTheStandardOutputAndIcalOnToday) {
    Outcome r = tdmk(
        {QStringLiteral("export"), sampleDay(), QStringLiteral("--format"), QStringLiteral("csv")});
    ASSERT_EQ(r.status, 0);
    // startsWith also shows that nothing is printed ahead of the header, and the header is checked
    // with its CRLF line end.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Start,End,Duration,Item,Color,Memo\r\n")));
    // day.dts is there already: sampleDay() wrote it for the export above.
    r = tdmk({QStringLiteral("export"), path(QStringLiteral("day.dts")), QStringLiteral("--format"),
              QStringLiteral("ics")});
    ASSERT_EQ(r.status, 0);
    // No --date was given, so the event is expected on the current day; T060000 is the 6:00 start
    // of the first sample frame.
    EXPECT_TRUE(r.out.contains(QStringLiteral("DTSTART:") +
                               QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                               QStringLiteral("T060000")));
}

TEST_F(TdmkCli, ImportKeepsTheReplacedFileAsBak) {
    const QString original = sampleDay();
    const QString target = path(QStringLiteral("target.dts"));
    writePlan(target, {makeFrame({0, 0, 0}, {24, 0, 0}, QStringLiteral("Old"))});
    // Read before the import, because afterwards these bytes are to be found in the backup and no
    // longer in the target.
    const QByteArray before = bytesOf(target);
    const QString csv = path(QStringLiteral("in.csv"));
    // Start, Duration and Item are enough for an import. One frame of 24:00 from 0:00 leaves no
    // gap, which is why the run below exits 0 and not 1.
    writeBytes(csv, "Start,Duration,Item\r\n0:00,24:00,New\r\n");
    const Outcome r = tdmk({QStringLiteral("import"), csv, QStringLiteral("-o"), target,
                            QStringLiteral("--title"), QStringLiteral("Fresh")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The backup's extension takes the place of the old one: target.dts is kept as target.BAK, not
    // as target.dts.BAK.
    EXPECT_EQ(bytesOf(path(QStringLiteral("target.BAK"))), before);
    ASSERT_EQ(framesOf(target).size(), 1);
    EXPECT_EQ(framesOf(target).first().name(), QStringLiteral("New"));
    // framesOf() gives no title, so the one set by --title is read back through tdmk show.
    EXPECT_TRUE(
        tdmk({QStringLiteral("show"), target}).out.contains(QStringLiteral("Title: Fresh")));
    Q_UNUSED(original);
}

TEST_F(TdmkCli, CheckExitsOneForAnInconsistentDay) {
    Outcome r = tdmk({QStringLiteral("check"), sampleDay()});
    EXPECT_EQ(r.status, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("The day is consistent.")));

    const QString gaps = path(QStringLiteral("gaps.dts"));
    // A ends at 8:00 and B starts at 9:00, which is the gap. B ends at 9:00 plus 22:00, or 31:00,
    // which is 7:00 on the next day, where A starts: the frame before the first one is the last
    // one. The lengths make 1:00 plus 22:00, the 23:00:00 expected below.
    writePlan(gaps, {makeFrame({7, 0, 0}, {1, 0, 0}, QStringLiteral("A")),
                     makeFrame({9, 0, 0}, {22, 0, 0}, QStringLiteral("B"))});
    r = tdmk({QStringLiteral("check"), gaps});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral(
        "code 5: starts: meets the previous frame; ends: leaves a gap before the next frame")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Total: 23:00:00"))) << r.out.toStdString();

    const QString oneHour = path(QStringLiteral("one-hour.dts"));
    // A single frame is its own neighbour around the day: from 14:00 to the next 13:00 is one gap
    // of 23 hours, and it is told on both sides of the frame.
    writePlan(oneHour, {makeFrame({13, 0, 0}, {1, 0, 0}, QStringLiteral("Meeting"))});
    r = tdmk({QStringLiteral("check"), oneHour});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("code 6: starts: leaves a gap after the previous "
                                              "frame; ends: leaves a gap before the next frame")))
        << r.out.toStdString();
}

TEST_F(TdmkCli, WeekCountSkipsTheMissingDay) {
    // Sunday and Saturday a day of rest, Monday to Friday "Work" 8:00, Wednesday's file missing.
    const QString weekday = path(QStringLiteral("weekday.dts"));
    // Rest runs from 17:00 for 16 hours to 33:00, which is 9:00 the next day, so a weekday is a
    // whole 24 hours.
    writePlan(weekday, {makeFrame({9, 0, 0}, {8, 0, 0}, QStringLiteral("Work"), 0xFF0000),
                        makeFrame({17, 0, 0}, {16, 0, 0}, QStringLiteral("Rest"))});
    const QString weekend = path(QStringLiteral("weekend.dts"));
    writePlan(weekend, {makeFrame({0, 0, 0}, {24, 0, 0}, QStringLiteral("Rest"))});
    WeekSchedule config;
    config.setDayFile(0, weekend);
    // Days are numbered from Sunday as 0, so day 3 is Wednesday. Its name has no directory, and
    // the message expected below shows it just as it is stored here.
    for (int day = 1; day <= 5; ++day)
        config.setDayFile(day, day == 3 ? QStringLiteral("missing.dts") : weekday);
    config.setDayFile(6, weekend);
    WeekScheduleFile week;
    week.setPath(path(QStringLiteral("week.dtw")));
    ASSERT_EQ(week.write(config), 0);

    const Outcome r = tdmk({QStringLiteral("week"), QStringLiteral("count"), week.path()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The four weekdays that can be read give 4 x 8 = 32 hours of Work and 4 x 16 = 64 of Rest;
    // the two weekend days add 48, which makes 112. With Wednesday counted it would be 40 and 128.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Rest  112:00\nWork   32:00\n")))
        << r.out.toStdString();
    // A day file that is missing is told on the standard error, but the count still succeeds with
    // exit 0.
    EXPECT_TRUE(r.err.contains(QStringLiteral("Wednesday: missing.dts: The file doesn't exist.")))
        << r.err.toStdString();

    // export and import give the same week file back.
    const QString json = path(QStringLiteral("week.json"));
    const QString copy = path(QStringLiteral("copy.dtw"));
    ASSERT_EQ(tdmk({QStringLiteral("week"), QStringLiteral("export"), week.path(),
                    QStringLiteral("-o"), json})
                  .status,
              0);
    ASSERT_EQ(
        tdmk({QStringLiteral("week"), QStringLiteral("import"), json, QStringLiteral("-o"), copy})
            .status,
        0);
    // Wednesday still names its missing file here, so the round trip has to carry the name without
    // needing the file.
    EXPECT_EQ(bytesOf(copy), bytesOf(week.path()));
}

TEST_F(TdmkCli, BadInputExitsTwoWithOneLineAndNoOutput) {
    const QString day = sampleDay();
    // One frame more than the 50 a day holds. The case below keeps just a pointer into this array,
    // so the array has to live, unchanged, until the loop has run.
    QByteArray manyFrames = "Start,Duration,Item\r\n";
    for (int i = 0; i < 51; ++i)
        manyFrames += "0:00,0:10,Slot\r\n";
    struct Case {
        const char* what;
        QString input; // written first when `content` is not null
        // Null leaves the input as it is: an existing day, a data file, or a path where nothing
        // must be. Otherwise it is text up to its first zero byte, so a case cannot hold binary
        // data with zeros.
        const char* content;
        QStringList args;  // the input path and "-o OUT" are added for import
        const char* error; // part of the message
    } cases[] = {
        {"unknown format",
         day,
         nullptr,
         {QStringLiteral("export"), day, QStringLiteral("--format"), QStringLiteral("xml")},
         "unknown format"},
        {"malformed JSON",
         path(QStringLiteral("bad.json")),
         "{\"frames\": [",
         {QStringLiteral("import")},
         "malformed JSON"},
        {"bad CSV time",
         path(QStringLiteral("bad.csv")),
         "Start,Duration,Item\r\n7:75,1:00,A\r\n",
         {QStringLiteral("import")},
         "row 2: bad start time"},
        {"51 frames",
         path(QStringLiteral("many.csv")),
         manyFrames.constData(),
         {QStringLiteral("import")},
         "51 frames"},
        {"non-UTF-8 CSV",
         path(QStringLiteral("latin.csv")),
         "Start,Duration,Item\r\n7:00,1:00,Caf\xe9\r\n",
         {QStringLiteral("import")},
         "not UTF-8"},
        {"not a schedule",
         path(QStringLiteral("text.dts")),
         "hello, this is text",
         {QStringLiteral("show")},
         "It is not a Scheduler file."},
        {"missing file",
         path(QStringLiteral("nowhere.dts")),
         nullptr,
         {QStringLiteral("check")},
         "The file doesn't exist."},
        {"week file as day",
         QStringLiteral(TIDEMARK_TEST_DATA_DIR "/monday.dtw"),
         nullptr,
         {QStringLiteral("export"), QStringLiteral(TIDEMARK_TEST_DATA_DIR "/monday.dtw"),
          QStringLiteral("--format"), QStringLiteral("json")},
         "It is not a Scheduler file."},
        {"day file as week",
         day,
         nullptr,
         {QStringLiteral("week"), QStringLiteral("count")},
         "It is not a Week Schedule file."},
    };
    const QString out = path(QStringLiteral("out.file"));
    for (const Case& c : cases) {
        if (c.content)
            writeBytes(c.input, QByteArray(c.content));
        QStringList args = c.args;
        // Completes the short argument lists. Import, show, check and week count get their input
        // path here; the two export cases name theirs already and have four arguments, so they are
        // left alone.
        if (args.first() == QLatin1String("import"))
            args << c.input;
        else if (args.size() < 3)
            args << c.input;
        args << QStringLiteral("-o") << out;
        // These commands are run without -o, so the two arguments just added are dropped again:
        // show, text.dts, -o, out.file becomes show, text.dts.
        if (args.first() == QLatin1String("show") || args.first() == QLatin1String("check") ||
            args.first() == QLatin1String("week"))
            args.resize(args.size() - 2);
        const Outcome r = tdmk(args);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.error)))
            << c.what << ": " << r.err.toStdString();
        // Exactly one line feed means one complete line: no usage text and no second message may
        // follow the error.
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << c.what << ": " << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.what;
        // A run that fails after it began writing could leave a temporary file or a part of the
        // output; neither may remain in the directory.
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.tmp*"), QStringLiteral("out.*")}),
                  QStringList())
            << c.what;
    }
}

// Titles, items and paths come from files: what a terminal would act on is shown escaped.
TEST_F(TdmkCli, ShowEscapesTerminalControls) {
    // The file name carries an escape sequence of its own, so the path is put to the test as well
    // as the contents.
    const QString day = path(QStringLiteral("esc\x1b[2J.dts"));
    // U+202E reverses the direction in which the text after it is displayed. It is no control
    // character below 0x20, so an escape of that range alone would let it through.
    writePlan(day, {makeFrame({8, 0, 0}, {1, 0, 0}, QStringLiteral("a\x1b[31mred\u202Eb"))},
              QStringLiteral("\x1b]0;owned\x07\tT\r"));
    for (const QStringList& args :
         {QStringList{QStringLiteral("show"), day}, QStringList{QStringLiteral("check"), day}}) {
        const Outcome shown = tdmk(args);
        // One hour is no whole day, so check may exit 1 here; 2 would mean that the file was not
        // read.
        ASSERT_LE(shown.status, 1) << shown.err.toStdString();
        // Looks at the whole output, not just the known strings: the line feed is the one control
        // character let through, and DEL (0x7F) and U+202E are ruled out by name.
        for (const QChar c : shown.out)
            EXPECT_TRUE(c == QLatin1Char('\n') ||
                        (c.unicode() >= 0x20 && c.unicode() != 0x7F && c.unicode() != 0x202E))
                << int(c.unicode());
        EXPECT_TRUE(shown.out.contains(QStringLiteral("a\\u001b[31mred\\u202eb")))
            << shown.out.toStdString();
    }
    EXPECT_TRUE(tdmk({QStringLiteral("show"), day})
                    .out.contains(QStringLiteral("Title: \\u001b]0;owned\\u0007\\tT")));
    // A file that cannot be found is named in the message, so the standard error needs the same
    // escaping as the output.
    const Outcome missing = tdmk({QStringLiteral("show"), path(QStringLiteral("\x1b[2Jgone.dts"))});
    EXPECT_TRUE(missing.err.contains(QStringLiteral("\\u001b[2Jgone.dts")))
        << missing.err.toStdString();
}

// Pipes and devices are refused at once (a pipe would wait, /dev/zero fill memory), and
// a write onto a full or failing disk fails with its reason.
TEST_F(TdmkCli, NonRegularInputsAreRefusedWithoutReading) {
    // No process writes to this pipe, so a blocking open for reading would not return.
    const QString pipe = path(QStringLiteral("pipe.csv"));
    // Mode 0600 gives the test's user full access, so a refusal comes from the kind of file and
    // not from its permissions.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& input : {pipe, QStringLiteral("/dev/zero")}) {
        // The format is named because /dev/zero has no extension that could tell it.
        const Outcome out =
            tdmk({QStringLiteral("import"), input, QStringLiteral("--format"),
                  QStringLiteral("csv"), QStringLiteral("-o"), path(QStringLiteral("out.dts"))});
        EXPECT_EQ(out.status, 2);
        EXPECT_TRUE(out.err.contains(QStringLiteral("It is not a regular file")))
            << out.err.toStdString();
    }
    // show has to refuse the pipe as well, though it reads day files and not CSV. The check after
    // it covers both imports above: neither may have created its output.
    const Outcome shown = tdmk({QStringLiteral("show"), pipe});
    EXPECT_EQ(shown.status, 2);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.dts"))));
}

TEST_F(TdmkCli, HelpForEachCommand) {
    for (const QStringList& args :
         {QStringList{QStringLiteral("--help")},
          QStringList{QStringLiteral("show"), QStringLiteral("--help")},
          QStringList{QStringLiteral("check"), QStringLiteral("-h")},
          QStringList{QStringLiteral("export"), QStringLiteral("--help")},
          QStringList{QStringLiteral("import"), QStringLiteral("--help")},
          QStringList{QStringLiteral("week"), QStringLiteral("--help")},
          QStringList{QStringLiteral("week"), QStringLiteral("count"), QStringLiteral("--help")}}) {
        // Help that was asked for is a result, so it belongs on the standard output and exits 0,
        // both for the long option and for -h.
        const Outcome r = tdmk(args);
        EXPECT_EQ(r.status, 0) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: tdmk")))
            << args.join(u' ').toStdString();
    }
    // An unknown command and a call without arguments are errors and exit 2, as bad input does.
    EXPECT_EQ(tdmk({QStringLiteral("frobnicate")}).status, 2);
    EXPECT_EQ(tdmk({}).status, 2);
}

} // namespace

// An import of appointments only: the gaps are told as tdmk check tells them, with exit 1
// and the file written; --fill-gaps makes a whole day that passes the check.
TEST_F(TdmkCli, ImportReportsGapsAndFillsThemOnRequest) {
    const QString csv = path(QStringLiteral("appointments.csv"));
    // Standup ends at 10:00, three hours before Review, and Review ends at 15:00, 18 hours before
    // the next Standup. Both frames thus have a gap on either side.
    writeBytes(csv, "Start,Duration,Item\r\n09:00,1:00,Standup\r\n13:00,2:00,Review\r\n");
    const QString out = path(QStringLiteral("day.dts"));
    Outcome r = tdmk({QStringLiteral("import"), csv, QStringLiteral("-o"), out});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(
        " 1  09:00:00-10:00:00  Standup  code 6: starts: leaves a gap after the previous frame; "
        "ends: leaves a gap before the next frame\n")))
        << r.err.toStdString();
    EXPECT_EQ(framesOf(out).size(), 2) << "written all the same";

    // Imports onto the file the first run wrote, so the four frames below must replace the two and
    // not join them.
    r = tdmk(
        {QStringLiteral("import"), csv, QStringLiteral("-o"), out, QStringLiteral("--fill-gaps")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QList<ScheduleFrame> frames = framesOf(out);
    // Standup, a free frame from 10:00 for 3 hours, Review, and a free frame from 15:00 for 18
    // hours, which ends at 33:00, or 9:00 the next day. 1 + 3 + 2 + 18 makes the 24 hours that the
    // check below needs.
    ASSERT_EQ(frames.size(), 4);
    EXPECT_EQ(frames[1].start(), ScheduleTime(10, 0, 0));
    EXPECT_EQ(frames[1].duration(), ScheduleTime(3, 0, 0));
    EXPECT_EQ(frames[3].start(), ScheduleTime(15, 0, 0));
    EXPECT_EQ(frames[3].duration(), ScheduleTime(18, 0, 0));
    EXPECT_EQ(tdmk({QStringLiteral("check"), out}).status, 0);

    // One appointment alone becomes that and a free rest of the day.
    writeBytes(csv, "Start,Duration,Item\r\n09:00,1:00,Standup\r\n");
    r = tdmk(
        {QStringLiteral("import"), csv, QStringLiteral("-o"), out, QStringLiteral("--fill-gaps")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The 23 hours from 10:00 to the next 9:00 are filled by one frame; the gap is not split at
    // midnight.
    EXPECT_EQ(framesOf(out).size(), 2);
}

TEST_F(TdmkCli, DashIsTheStandardInputAndOutput) {
    // The schedule file is binary: it goes straight from tdmk's output into a file.
    const QString copy = path(QStringLiteral("copy.dts"));
    QProcess process;
    // Has to be set before start(). tdmk() cannot be used for this run, since it decodes the
    // output as UTF-8 and would damage the bytes.
    process.setStandardOutputFile(copy);
    process.start(QStringLiteral(TDMK_BINARY),
                  {QStringLiteral("import"), QStringLiteral("-"), QStringLiteral("--format"),
                   QStringLiteral("csv"), QStringLiteral("-o"), QStringLiteral("-")});
    // Semicolons and bare line feeds take the place of commas and CRLF here, so this form of CSV
    // must be accepted too.
    process.write("Start;Duration;Item\n0:00;24:00;Free\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    const QList<ScheduleFrame> frames = framesOf(copy);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].name(), QStringLiteral("Free"));
    const Outcome json = tdmk({QStringLiteral("export"), copy, QStringLiteral("--format"),
                               QStringLiteral("json"), QStringLiteral("-o"), QStringLiteral("-")});
    // A whole day has to come out as 24:00:00 and not wrap round to 0:00.
    EXPECT_TRUE(json.out.contains(QLatin1String("\"duration\": \"24:00:00\"")))
        << json.err.toStdString();
}

// Every input of show, check and export may be "-", the standard input.
TEST_F(TdmkCli, DashReadsTheStandardInputForEveryCommand) {
    const QByteArray day = bytesOf(sampleDay());
    // show gets a day and a week through the same "-": there is no file name to go by, so the
    // content has to tell which of the two it is.
    const QByteArray week = bytesOf(QStringLiteral(TIDEMARK_TEST_DATA_DIR "/monday.dtw"));
    struct Case {
        QStringList args;
        QByteArray input;
        int status;
        const char* shown;
    } cases[] = {
        {{QStringLiteral("show"), QStringLiteral("-")}, day, 0, "Work, office"},
        {{QStringLiteral("show"), QStringLiteral("-")}, week, 0, "Monday"},
        {{QStringLiteral("check"), QStringLiteral("-")}, day, 0, "Work, office"},
        {{QStringLiteral("export"), QStringLiteral("-"), QStringLiteral("--format"),
          QStringLiteral("csv")},
         day,
         0,
         "\"Work, office\""},
        {{QStringLiteral("week"), QStringLiteral("show"), QStringLiteral("-")}, week, 0, "Monday"},
    };
    for (const Case& c : cases) {
        const Outcome r = tdmk(c.args, c.input);
        EXPECT_EQ(r.status, c.status) << c.args.join(u' ').toStdString() << r.err.toStdString();
        // The text looked for comes from the input itself, so a run that exits 0 without having
        // read its input does not pass.
        EXPECT_TRUE(r.out.contains(QLatin1String(c.shown)))
            << c.args.join(u' ').toStdString() << ": " << r.out.toStdString();
    }
    const Outcome garbage =
        tdmk({QStringLiteral("check"), QStringLiteral("-")}, QByteArray(100, 'x'));
    EXPECT_EQ(garbage.status, 2);
    // The dash stands in the message where the path of a file would.
    EXPECT_TRUE(garbage.err.contains(QLatin1String("tdmk: -: It is not a Scheduler file.")))
        << garbage.err.toStdString();
}

// The file format holds up to 255 frames, a day in the window 50: tdmk shows, checks and
// exports every frame the file holds.
TEST_F(TdmkCli, EveryFrameOfALongFileIsHandled) {
    // Made with the format's own frame limit, because 60 frames are more than the 50 of a day in
    // the window.
    DayPlan plan(schedule_file_format::maxFrameCount);
    // 60 frames of 24 minutes fill the 1440 minutes of a day. Frame i starts at i x 24 minutes:
    // the last, i = 59, at 1416 minutes, or 23:36, and it ends at 24:00 where the first begins.
    for (int i = 0; i < 60; ++i)
        plan.append(makeFrame(ScheduleTime(quint8(i * 24 / 60), quint8(i * 24 % 60), 0), {0, 24, 0},
                              QStringLiteral("Slot %1").arg(i + 1)));
    const QString longDay = path(QStringLiteral("long.dts"));
    // Written before the plan is changed below, so this file keeps the consistent day. The bytes
    // come straight from encode(), as writePlan() would build a DayPlan without the larger limit.
    writeBytes(longDay, schedule_file_format::encode(plan, QStringLiteral("Long")));
    // Frame 55 overlaps its neighbour: only a check that reads past 50 finds it.
    plan.item(54)->setStart(ScheduleTime(21, 30, 0));
    // Item 54 would start at 54 x 24 = 1296 minutes, or 21:36, just where frame 54 ends. Moved to
    // 21:30 it overlaps that frame by six minutes and leaves six free before frame 56 at 22:00.
    const QString overlapping = path(QStringLiteral("overlap.dts"));
    writeBytes(overlapping, schedule_file_format::encode(plan, QStringLiteral("Long")));

    const Outcome shown = tdmk({QStringLiteral("show"), longDay});
    EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains(QLatin1String("Slot 60"))) << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains(QLatin1String("60 frame(s), total 24:00:00")))
        << shown.out.toStdString();

    EXPECT_EQ(tdmk({QStringLiteral("check"), longDay}).status, 0);
    const Outcome checked = tdmk({QStringLiteral("check"), overlapping});
    EXPECT_EQ(checked.status, 1);
    EXPECT_TRUE(checked.out.contains(QLatin1String("Slot 55"))) << checked.out.toStdString();

    const Outcome exported =
        tdmk({QStringLiteral("export"), longDay, QStringLiteral("--format"), QStringLiteral("csv"),
              QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    // The header and 60 frames, one line each; no name or memo in this plan holds a line feed that
    // would add to the count.
    EXPECT_EQ(exported.out.count(QLatin1Char('\n')), 61) << exported.out.toStdString();
    EXPECT_TRUE(exported.out.contains(QLatin1String("Slot 60")));
}

// Output that does not reach its reader is an error with the reason: a full disk, a reader
// that has gone, a file size limit cutting the write short.
TEST_F(TdmkCli, FailedWritesOnTheStandardOutputExitTwo) {
    const QString day = sampleDay();
    // Export appears both without -o and with "-o -", so both ways of reaching the standard output
    // have to notice a failed write.
    const QList<QStringList> commands = {
        {QStringLiteral("show"), day},
        {QStringLiteral("check"), day},
        {QStringLiteral("export"), day, QStringLiteral("--format"), QStringLiteral("json")},
        {QStringLiteral("export"), day, QStringLiteral("--format"), QStringLiteral("ics"),
         QStringLiteral("-o"), QStringLiteral("-")},
        {QStringLiteral("week"), QStringLiteral("show"),
         QStringLiteral(TIDEMARK_TEST_DATA_DIR "/monday.dtw")},
    };
    const QString limited = path(QStringLiteral("limited.out"));
    struct Sink {
        const char* what;
        // Says where the child's standard output goes; it has to be called before start(), since
        // neither a redirection nor a child modifier affects a process already running.
        std::function<void(QProcess&)> attach;
        const char* reason;
    } sinks[] = {
        {"full disk", [](QProcess& p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); },
         "No space left on device"},
        {"closed pipe",
         [](QProcess& p) {
             // Runs in the child between fork and exec, so the test's own standard output stays as
             // it is.
             p.setChildProcessModifier([] {
                 // The read end is closed and the write end becomes the standard output, so the
                 // pipe has no reader before tdmk writes its first byte.
                 int ends[2];
                 if (::pipe(ends) == 0) {
                     ::close(ends[0]);
                     ::dup2(ends[1], STDOUT_FILENO);
                 }
             });
         },
         "Broken pipe"},
        {"short write",
         [&limited](QProcess& p) {
             // The file is truncated at each start, so each command begins with an empty one and
             // meets the limit anew.
             p.setStandardOutputFile(limited);
             p.setChildProcessModifier([] {
                 // Writing past the limit raises SIGXFSZ, which ends a process by default. An
                 // ignored signal stays ignored across exec, so tdmk gets the error from its write
                 // instead and can report it.
                 std::signal(SIGXFSZ, SIG_IGN);
                 // The limit is kept across exec too. 40 bytes are taken before a write fails, so
                 // the output is cut short and not refused from the start.
                 const rlimit small{40, 40};
                 ::setrlimit(RLIMIT_FSIZE, &small);
             });
         },
         "File too large"},
    };
    for (const Sink& sink : sinks)
        for (const QStringList& args : commands) {
            QProcess process;
            sink.attach(process);
            process.start(QStringLiteral(TDMK_BINARY), args);
            ASSERT_TRUE(process.waitForFinished(60000));
            const QString what = QLatin1String(sink.what) + QLatin1Char(' ') + args.join(u' ');
            // SIGPIPE ends a process that does not handle or ignore it, and that would be no
            // normal exit: tdmk must live on to give its reason.
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << what.toStdString();
            EXPECT_EQ(process.exitCode(), 2) << what.toStdString();
            const QString err = QString::fromUtf8(process.readAllStandardError());
            EXPECT_TRUE(err.contains(QLatin1String("the standard output cannot be written: ") +
                                     QLatin1String(sink.reason)))
                << what.toStdString() << ": " << err.toStdString();
        }
}

namespace {

// Wraps finished events into one calendar. They are put in unchanged, so each must bring its own
// BEGIN, END and closing CRLF, as eventOf() writes them.
QByteArray calendarOf(const QByteArray& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Work//Calendar//EN\r\n" + events +
           "END:VCALENDAR\r\n";
}

// `start` and `end` bring their own separator, which lets a caller pick the kind of event:
// ":20240305T100000" gives a time, ";VALUE=DATE:20240305" a whole day.
QByteArray eventOf(const QByteArray& uid, const QByteArray& summary, const QByteArray& start,
                   const QByteArray& end, const QByteArray& extra = QByteArray()) {
    // A null summary leaves the SUMMARY line out altogether. `extra` goes in as it is, so it must
    // be made of whole lines that end with CRLF.
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20240301T000000Z\r\nDTSTART" + start +
           "\r\nDTEND" + end + "\r\n" +
           (summary.isNull() ? QByteArray() : "SUMMARY:" + summary + "\r\n") + extra +
           "END:VEVENT\r\n";
}

} // namespace

// A work calendar as other programs write it: an all-day and a multi-day event, an event
// without a name, one with a long name and a long description. Each limit is an error naming
// the event until the option for it is given; then every change is told.
TEST_F(TdmkCli, AWorkDayImportsWithTheOptionsForItsEvents) {
    const QByteArray longName(80, 'N');
    const QByteArray longMemo(300, 'm');
    const QString ics = path(QStringLiteral("work.ics"));
    // On 5 March the holiday is the only all-day event, since an all-day DTEND names the day after
    // the last. The conference has clock times but runs from 4 to 6 March and so covers the whole
    // of the 5th.
    writeBytes(
        ics,
        calendarOf(eventOf("holiday-1", "Holiday", ";VALUE=DATE:20240305", ";VALUE=DATE:20240306") +
                   eventOf("conf-1", "Conference", ":20240304T090000", ":20240306T170000") +
                   eventOf("busy-1", QByteArray(), ":20240305T100000", ":20240305T103000") +
                   eventOf("long-1", longName, ":20240305T110000", ":20240305T120000") +
                   eventOf("memo-1", "Review", ":20240305T130000", ":20240305T140000",
                           "DESCRIPTION:" + longMemo + "\r\n")));
    const QString out = path(QStringLiteral("work.dts"));
    const QStringList base{QStringLiteral("import"), ics,
                           QStringLiteral("--date"), QStringLiteral("2024-03-05"),
                           QStringLiteral("-o"),     out};
    // The cases add one option at a time, and the error moves on to the next event not yet
    // covered: first the one without a name, then the long name. The cuts follow from the limits:
    // 80 - 72 leaves out 8 characters, 300 - 256 leaves out 44.
    struct Case {
        QStringList options;
        int status;
        QStringList told; // parts of the standard error
    } cases[] = {
        {{}, 2, {u"event \"\" (UID busy-1): the item name is empty"_s}},
        {{u"--untitled"_s, u"Busy"_s}, 2, {u"(UID long-1): the item name has 80 characters"_s}},
        {{u"--untitled"_s, u"Busy"_s, u"--cut"_s},
         1,
         {u"event \"\" (UID busy-1): has no name; named \"Busy\""_s,
          u"(UID long-1): the item name cut to 72 characters (8 left out: \"NNNNNNNN\")"_s,
          u"event \"Review\" (UID memo-1): the memo cut to 256 characters (44 left out"_s}},
        {{u"--untitled"_s, u"Busy"_s, u"--cut"_s, u"--timed-only"_s}, 1, {u"named \"Busy\""_s}},
    };
    for (const Case& c : cases) {
        // Without this, a file from the case before would make a refused import look as if it had
        // written one.
        QFile::remove(out);
        const Outcome r = tdmk(base + c.options);
        const std::string what = c.options.join(u' ').toStdString();
        EXPECT_EQ(r.status, c.status) << what << ": " << r.err.toStdString();
        for (const QString& told : c.told)
            EXPECT_TRUE(r.err.contains(told)) << what << ": " << r.err.toStdString();
        // Exit 1 still writes the day and exit 2 writes nothing, so the file must be there exactly
        // when the status is not 2.
        EXPECT_EQ(QFile::exists(out), c.status != 2) << what;
    }
    // With every option: the timed events alone, the long name and memo at their limits.
    QStringList names;
    // Reads what the last case left. A frame is shortened to four letters of its name and the
    // length of its memo, so Review with its cut memo becomes Revi/256.
    for (const ScheduleFrame& frame : framesOf(out))
        names << frame.name().left(4) + QLatin1Char('/') + QString::number(frame.memo().size());
    EXPECT_EQ(names, (QStringList{u"Busy/0"_s, u"NNNN/0"_s, u"Revi/256"_s}));
}

// More events than a day holds: the first 50 are kept and each event left out is named.
TEST_F(TdmkCli, ADayOfMoreThanFiftyEventsSaysWhichWereLeftOut) {
    QByteArray events;
    for (int i = 0; i < 53; ++i) {
        // Quarter hours without a break from 6:00. The last, i = 52, starts 13 hours later at
        // 19:00 and ends at 19:15, so the times stay within one date.
        const QTime start = QTime(6, 0).addSecs(i * 15 * 60);
        events += eventOf("slot-" + QByteArray::number(i + 1), "Slot " + QByteArray::number(i + 1),
                          ":20240305T" + start.toString(u"HHmmss"_s).toLatin1(),
                          ":20240305T" + start.addSecs(15 * 60).toString(u"HHmmss"_s).toLatin1());
    }
    const QString ics = path(QStringLiteral("busy.ics"));
    writeBytes(ics, calendarOf(events));
    const QString out = path(QStringLiteral("busy.dts"));
    const Outcome r = tdmk({QStringLiteral("import"), ics, QStringLiteral("-o"), out});
    EXPECT_EQ(r.status, 1) << r.err.toStdString(); // the day has gaps before and after
    const QList<ScheduleFrame> frames = framesOf(out);
    ASSERT_EQ(frames.size(), 50);
    // Together with the size this shows that the frames kept are the earliest ones, in their
    // order.
    EXPECT_EQ(frames.last().name(), u"Slot 50"_s);
    // The single value for %1 fills both of its places, the name and the UID. Slot 51 starts 50 x
    // 15 minutes after 6:00, so the message gives 18:30:00.
    for (int i = 51; i <= 53; ++i)
        EXPECT_TRUE(r.err.contains(
            QStringLiteral("event \"Slot %1\" (UID slot-%1) at %2 left out: "
                           "a day holds 50 frames")
                .arg(i)
                .arg(QTime(6, 0).addSecs((i - 1) * 15 * 60).toString(u"HH:mm:ss"_s))))
            << r.err.toStdString();
    // Slot 50 is the last one kept; naming it here would mean that the count is off by one.
    EXPECT_FALSE(r.err.contains(u"Slot 50\" (UID slot-50) at"_s));
}

// A week from a calendar: seven day files beside the week file, Sunday first, each read as
// tdmk import reads a day; a day that does not fit writes nothing at all.
TEST_F(TdmkCli, WeekImportIcsWritesSevenDaysAndTheWeek) {
    const QString ics = path(QStringLiteral("work.ics"));
    // The series starts on Friday, 1 March, before the week that is imported, so its days from 4
    // to 8 March have to be worked out from the rule.
    const QByteArray standup =
        eventOf("standup-1", "Standup", ":20240301T090000", ":20240301T091500",
                "RRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR\r\n");
    writeBytes(
        ics,
        calendarOf(standup + eventOf("work-1", "Work", ":20240304T100000", ":20240304T170000") +
                   eventOf("trip-1", "Trip", ";VALUE=DATE:20240306", ";VALUE=DATE:20240307")));
    const QString week = path(QStringLiteral("week.dtw"));
    // 6 March 2024 is a Wednesday: --week-of takes a day within the week, and the files run from
    // Sunday the 3rd to Saturday the 9th.
    const QStringList args{QStringLiteral("week"),
                           QStringLiteral("import-ics"),
                           ics,
                           QStringLiteral("--week-of"),
                           QStringLiteral("2024-03-06"),
                           QStringLiteral("-o"),
                           week,
                           QStringLiteral("--fill-gaps"),
                           QStringLiteral("--timed-only")};
    const Outcome r = tdmk(args);
    // 0 and not 1, because --fill-gaps leaves no day with a gap.
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    WeekScheduleFile file;
    file.setPath(week);
    const WeekSchedule* read = file.read();
    ASSERT_NE(read, nullptr);
    struct Day {
        const char* date;
        QStringList items; // without the free frames that fill the gaps
    } days[] = {
        {"2024-03-03", {}},
        {"2024-03-04", {u"Standup"_s, u"Work"_s}},
        {"2024-03-05", {u"Standup"_s}},
        {"2024-03-06", {u"Standup"_s}}, // the all-day trip is left out
        {"2024-03-07", {u"Standup"_s}},
        {"2024-03-08", {u"Standup"_s}},
        {"2024-03-09", {}},
    };
    for (int i = 0; i < 7; ++i) {
        // A day file is named after the week file and its date, so week.dtw gives
        // week-2024-03-03.dts for the Sunday.
        const QString dayPath =
            path(QStringLiteral("week-%1.dts").arg(QLatin1String(days[i].date)));
        EXPECT_EQ(read->dayFile(i), dayPath) << days[i].date;
        QStringList items;
        const QList<ScheduleFrame> frames = framesOf(dayPath);
        // Holds for Sunday and Saturday too: a day without events is still written, filled with
        // free time. It also keeps an unreadable file, which gives no frames, from passing as a
        // day without items.
        EXPECT_FALSE(frames.isEmpty()) << days[i].date;
        for (const ScheduleFrame& frame : frames)
            if (frame.name() != freeFrameName())
                items << frame.name();
        EXPECT_EQ(items, days[i].items) << days[i].date;
    }

    // An untitled event on Thursday: nothing of the week is written.
    QDir(dir.path()).removeRecursively();
    // The directory was cleared of the first run's files, which would hide whether the refused run
    // wrote any. It is made again under the same path, so `args` can be used unchanged.
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    // The days from Sunday to Wednesday can still be imported. A run that wrote each day as it
    // went would leave four files behind before it came to Thursday.
    writeBytes(ics, calendarOf(standup + eventOf("x-1", QByteArray(), ":20240307T140000",
                                                 ":20240307T150000")));
    const Outcome refused = tdmk(args);
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(
        refused.err.contains(u"(2024-03-07): event \"\" (UID x-1): the item name is empty"_s))
        << refused.err.toStdString();
    // The calendar written by the test is the one file left: no day file, no week file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"work.ics"_s});
}
