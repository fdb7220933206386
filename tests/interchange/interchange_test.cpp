// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions between a day (or a week) and JSON, CSV and iCalendar.
#include "day_csv.h"
#include "day_ical.h"
#include "day_json.h"
#include "day_schedule.h"
#include "week_json.h"

#include "day_plan.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace {

// The defaults, white and no memo, are also what the decoders give for a missing colour and memo,
// so an expected frame can leave them out.
DayFrame frame(ScheduleTime start, ScheduleTime duration, const QString& item,
               quint32 color = 0xFFFFFF, const QString& memo = QString()) {
    return {start, duration, item, color, memo};
}

// Texts that need quoting or escaping in every format, a colour with every byte different,
// and a frame that passes midnight. iCalendar has one kind of line break, so a memo's CR LF
// comes back as LF from there; CSV keeps it.
DaySchedule sampleDay(const QString& lineBreak = QStringLiteral("\n")) {
    DaySchedule day;
    day.title = QStringLiteral("Week, \"plan\"; 平日");
    // The frames join up and fill 24 hours: 07:00:00 + 10:30:15 = 17:30:15, and 17:30:15 +
    // 12:29:45 = 30:00:00, which is 06:00 on the next day, where the first frame starts.
    day.frames = {
        frame({6, 0, 0}, {1, 0, 0}, QStringLiteral("起床"), 0x00FFFFFF,
              QStringLiteral("line one") + lineBreak +
                  QStringLiteral("line two, \"quoted\"; back\\slash")),
        frame({7, 0, 0}, {10, 30, 15}, QStringLiteral("Work, office"), 0x00123456),
        frame({17, 30, 15}, {12, 29, 45}, QStringLiteral("就寝"), 0x00C0C0C0,
              QStringLiteral("早く寝る")),
    };
    return day;
}

// The title is not compared, because CSV has no place for it; tests of the other formats check it
// themselves.
void expectSameFrames(const DaySchedule& expected, const DaySchedule& actual) {
    // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
    // runs on.
    ASSERT_EQ(expected.frames.size(), actual.frames.size());
    // Comparing field by field makes a failure name the frame and the value that differs.
    for (qsizetype i = 0; i < expected.frames.size(); ++i) {
        const DayFrame& e = expected.frames[i];
        const DayFrame& a = actual.frames[i];
        EXPECT_EQ(e.start, a.start) << "frame " << i;
        EXPECT_EQ(e.duration, a.duration) << "frame " << i;
        EXPECT_EQ(e.item, a.item) << "frame " << i;
        EXPECT_EQ(e.color, a.color) << "frame " << i;
        EXPECT_EQ(e.memo, a.memo) << "frame " << i;
    }
}

TEST(InterchangeText, TimesParseStrictly) {
    // Hours may have one to three digits and go up to 255; minutes and seconds need two digits and
    // stop at 59. Seconds may be left out, and spaces around the text are ignored. The text may
    // hold more than a day, since durations and starts are limited elsewhere.
    struct Case {
        const char* text;
        bool ok;
        ScheduleTime time;
    } cases[] = {
        {"7:05", true, {7, 5, 0}},
        {"07:05:09", true, {7, 5, 9}},
        {"24:00:00", true, {24, 0, 0}},
        {"105:30", true, {105, 30, 0}},
        {" 6:00 ", true, {6, 0, 0}},
        {"255:59:59", true, {255, 59, 59}},
        {"256:00", false, {}},
        {"7:60", false, {}},
        {"7:5", false, {}},
        {"7:05:60", false, {}},
        {"7", false, {}},
        {"7-30", false, {}},
        {"", false, {}},
        {"ab:cd", false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<ScheduleTime> t = interchange::parseTimeText(QString::fromUtf8(c.text));
        EXPECT_EQ(t.has_value(), c.ok) << c.text;
        // The time is read only when there is one, and compared only when one was wanted; a wrong
        // success or failure is already reported by the line above.
        if (t && c.ok) {
            EXPECT_EQ(*t, c.time) << c.text;
        }
    }
    // Hours are padded to two digits but not wrapped at 24.
    EXPECT_EQ(interchange::timeText({105, 5, 9}), QStringLiteral("105:05:09"));
}

TEST(InterchangeText, ColoursAreRgbInTextAndBgrInTheProgram) {
    EXPECT_EQ(interchange::colorText(0x00FF0000), QStringLiteral("#0000FF")); // clBlue
    // The bytes are 0x00BBGGRR: blue 12, green 34 and red 56 come out as #563412.
    EXPECT_EQ(interchange::colorText(0x00123456), QStringLiteral("#563412"));
    // A value with a top byte other than zero is written with eight digits, so that the top byte
    // survives the round trip checked below.
    EXPECT_EQ(interchange::colorText(0x1FFFFFFF), QStringLiteral("#1FFFFFFF"));
    for (quint32 color : {0x00000000u, 0x00FF0000u, 0x00123456u, 0x1F0000FFu})
        EXPECT_EQ(interchange::parseColorText(interchange::colorText(color)), color);
    EXPECT_EQ(interchange::parseColorText(u"#00ff00"), 0x0000FF00u);
    // The leading # is required, and so is a full count of digits; the three-digit short form of
    // CSS is not accepted.
    for (const char* bad : {"00FF00", "#0F0", "#GG0000", "#12345", ""})
        EXPECT_FALSE(interchange::parseColorText(QString::fromUtf8(bad))) << bad;
}

// The limits are 50 frames, 72 characters for an item name and 256 for a memo, and a title of 65
// is refused. Each refused row breaks just one rule, so its message can be matched to it.
TEST(InterchangeLimits, DayToPlanRefusesWhatTheProgramCannotHold) {
    const DayFrame ok = frame({0, 0, 0}, {24, 0, 0}, QStringLiteral("Free"));
    // Repeats one frame n times. With 50 frames of 24 hours each the row is still accepted, so the
    // conversion does not check that the lengths add up to a day.
    auto dayOf = [](qsizetype n, const DayFrame& f) {
        DaySchedule day;
        day.frames = QList<DayFrame>(n, f);
        return day;
    };
    DayFrame longItem = ok;
    longItem.item = QString(73, QLatin1Char('i'));
    DayFrame longMemo = ok;
    longMemo.memo = QString(257, QLatin1Char('m'));
    DayFrame noItem = ok;
    noItem.item.clear();
    DaySchedule longTitle = dayOf(1, ok);
    longTitle.title = QString(65, QLatin1Char('t'));

    struct Case {
        const char* what;
        DaySchedule day;
        const char* error; // part of the error text; nullptr: accepted
    } cases[] = {
        {"50 frames", dayOf(50, ok), nullptr},
        {"51 frames", dayOf(51, ok), "51 frames"},
        {"no frames", dayOf(0, ok), "no frames"},
        {"item of 73", dayOf(1, longItem), "item name has 73"},
        {"memo of 257", dayOf(1, longMemo), "memo has 257"},
        {"empty item", dayOf(1, noItem), "item name is empty"},
        {"title of 65", longTitle, "title has 65"},
    };
    for (const Case& c : cases) {
        DayPlan plan;
        // The plan starts with one frame. A refused day must leave that frame alone, and an
        // accepted one must replace it: 50 frames in give 50, not 51.
        plan.setFreeFrame(0);
        QString error;
        const bool done = interchange::dayToPlan(c.day, plan, error);
        EXPECT_EQ(done, c.error == nullptr) << c.what;
        // Only refused rows have an error text to look for; for the accepted one the count of
        // frames is checked instead.
        if (c.error) {
            EXPECT_TRUE(error.contains(QLatin1String(c.error)))
                << c.what << ": " << error.toStdString();
            EXPECT_EQ(plan.count(), 1) << c.what << ": the plan is left as it was";
        } else {
            EXPECT_EQ(plan.count(), c.day.frames.size()) << c.what;
        }
    }
    // Texts at the limits are kept whole.
    DayFrame full = ok;
    // 72 and 256 are the largest lengths allowed, one below the refused 73 and 257, so a limit
    // that moves by one in either direction is noticed.
    full.item = QString(72, QLatin1Char('i'));
    full.memo = QString(256, QLatin1Char('m'));
    DayPlan plan;
    QString error;
    ASSERT_TRUE(interchange::dayToPlan(dayOf(1, full), plan, error));
    EXPECT_EQ(plan.item(0)->name(), full.item);
    EXPECT_EQ(plan.item(0)->memo(), full.memo);
}

TEST(DayJson, RoundTripKeepsEverything) {
    // The sample uses LF in its memo here; JSON carries the title as well, so both title and
    // frames are compared.
    const DaySchedule day = sampleDay();
    QString error;
    const std::optional<DaySchedule> back = day_json::decode(day_json::encode(day), error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->title, day.title);
    expectSameFrames(day, *back);
}

TEST(DayJson, BadInputIsOneLineError) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {"{\"frames\": [", "malformed JSON"},
        // Where an editor shows it: counted in characters, not bytes.
        {"{\"title\": \"x\",\n \"frames\": [\n\"\xe6\x97\xa5\xe6\x9c\xac\", x]}",
         "malformed JSON at line 3, column 7"},
        // The program keeps a frame within one day.
        {"{\"frames\": [{\"start\": \"7:00\", \"duration\": \"25:00\", \"item\": \"A\"}]}",
         "frame 1: the duration 25:00:00 is over a day"},
        {"[1, 2]", "not an object"},
        {"{\"title\": \"t\"}", "\"frames\" is missing"},
        {"{\"frames\": [{\"start\": \"7:00\", \"item\": \"A\"}]}",
         "frame 1: \"duration\" is missing"},
        {"{\"frames\": [{\"start\": \"7:61\", \"duration\": \"1:00\", \"item\": \"A\"}]}",
         "frame 1: \"start\" is not a time"},
        {"{\"frames\": [{\"start\": 7, \"duration\": \"1:00\", \"item\": \"A\"}]}",
         "\"start\" is not a text"},
        {"{\"frames\": [{\"start\": \"7:00\", \"duration\": \"1:00\", \"item\": \"A\", "
         "\"color\": \"red\"}]}",
         "\"color\" is not #RRGGBB"},
        // Refused, never cut at the NUL or taken as a frame starting after the day.
        {"{\"frames\": [{\"start\": \"7:00\", \"duration\": \"1:00\", \"item\": \"A\\u0000B\"}]}",
         "frame 1: \"item\" holds a NUL character"},
        {"{\"title\": \"T\\u0000\", \"frames\": []}", "\"title\" holds a NUL character"},
        {"{\"frames\": [{\"start\": \"255:59:59\", \"duration\": \"1:00\", \"item\": \"A\"}]}",
         "frame 1: the start 255:59:59 is not a time of day"},
        {"{\"frames\": [{\"start\": \"24:00\", \"duration\": \"1:00\", \"item\": \"A\"}]}",
         "frame 1: the start 24:00:00 is not a time of day"},
    };
    for (const Case& c : cases) {
        QString error;
        // The NUL rows write the character as a JSON escape, so the C strings hold no NUL byte and
        // reach the decoder whole.
        EXPECT_FALSE(day_json::decode(QByteArray(c.json), error)) << c.json;
        EXPECT_TRUE(error.contains(QLatin1String(c.error)))
            << c.json << " -> " << error.toStdString();
        // Messages must stay on one line even when the input that caused them spans several.
        EXPECT_FALSE(error.contains(QLatin1Char('\n'))) << c.json;
    }
}

TEST(DayCsv, WritesRfc4180AndReadsItBack) {
    // CR LF inside the memo shows that a quoted field keeps its line break exactly, although the
    // same bytes also end a row.
    const DaySchedule day = sampleDay(QStringLiteral("\r\n"));
    const QByteArray csv = day_csv::encode(day);
    EXPECT_TRUE(csv.startsWith("Start,End,Duration,Item,Color,Memo\r\n"));
    // The memo is quoted and its quotes are doubled, while the backslash stays as it is, having no
    // meaning in CSV. The escaped bytes are the item name in UTF-8.
    EXPECT_TRUE(csv.contains("06:00:00,07:00:00,01:00:00,\xe8\xb5\xb7\xe5\xba\x8a,#FFFFFF,"
                             "\"line one\r\nline two, \"\"quoted\"\"; back\\slash\"\r\n"));
    // End is worked out as 07:00:00 + 10:30:15 = 17:30:15. The item is quoted for its comma, and
    // an empty memo still leaves its comma at the end of the row. For the frame that passes
    // midnight, 30:00:00 less 24 hours gives 06:00:00.
    EXPECT_TRUE(csv.contains("07:00:00,17:30:15,10:30:15,\"Work, office\",#563412,\r\n"));
    // The end of a frame that passes midnight is a clock time.
    EXPECT_TRUE(csv.contains("17:30:15,06:00:00,12:29:45,"));
    QString error;
    const std::optional<DaySchedule> back = day_csv::decode(csv, error);
    ASSERT_TRUE(back) << error.toStdString();
    expectSameFrames(day, *back);
}

TEST(DayCsv, ReadsWhatSpreadsheetsWrite) {
    // Byte order mark, LF line ends, columns in another order and case, no End, no Color,
    // a blank last line.
    QString error;
    // Columns are found by their header names, in whatever order and case they come; the byte
    // order mark must not become part of the first name, or "item" would be an unknown column.
    std::optional<DaySchedule> day = day_csv::decode(
        QByteArray(
            "\xEF\xBB\xBFitem,DURATION,start\nSleep,8:00,23:00\n\"A \"\"b\"\"\",1:00,7:00\n\n"),
        error);
    ASSERT_TRUE(day) << error.toStdString();
    ASSERT_EQ(day->frames.size(), 2);
    // With no Color and no Memo column the frame gets white and an empty memo, the defaults of
    // frame().
    EXPECT_EQ(day->frames[0], frame({23, 0, 0}, {8, 0, 0}, QStringLiteral("Sleep")));
    EXPECT_EQ(day->frames[1].item, QStringLiteral("A \"b\""));

    // Without Duration the frame runs from Start to End; an End equal to Start is a whole day.
    day = day_csv::decode(QByteArray("Start,End,Item\r\n23:00,7:00,Sleep\r\n0:00,0:00,Free\r\n"),
                          error);
    ASSERT_TRUE(day) << error.toStdString();
    // From 23:00 to 07:00 the end lies before the start, so the frame is taken to pass midnight: 8
    // hours.
    EXPECT_EQ(day->frames[0].duration, ScheduleTime(8, 0, 0));
    EXPECT_EQ(day->frames[1].duration, ScheduleTime(24, 0, 0));

    // A spreadsheet of a locale whose list separator is ';', and a tab-separated export;
    // a comma inside a field stays text.
    for (const char* table : {"Start;Duration;Item\r\n7:00;1:00;\"Work, office\"\r\n",
                              "Start\tDuration\tItem\n7:00\t1:00\tWork, office\n"}) {
        // The separator is worked out from the file itself. In the second table the comma is not
        // even quoted, and it stays in the item because tabs separate the fields.
        day = day_csv::decode(QByteArray(table), error);
        ASSERT_TRUE(day) << table << error.toStdString();
        ASSERT_EQ(day->frames.size(), 1);
        EXPECT_EQ(day->frames[0], frame({7, 0, 0}, {1, 0, 0}, QStringLiteral("Work, office")));
    }
}

TEST(DayCsv, BadInputIsOneLineErrorNamingTheRow) {
    // Rows are counted with the header as row 1, so the second line of data is row 3, as a
    // spreadsheet numbers it. Where both End and Duration are given they have to agree: 07:00 +
    // 1:00 is 08:00, so an End of 9:00 is refused and neither value is preferred.
    struct Case {
        const char* what;
        // A QByteArray, not a C string, because the raw NUL row has to keep its bytes after the
        // NUL; it is built with QByteArrayLiteral for the same reason.
        QByteArray csv;
        const char* error;
    } cases[] = {
        {"bad time", "Start,Duration,Item\r\n7:00,1:00,A\r\n25:xx,1:00,B\r\n",
         "row 3: bad start time \"25:xx\""},
        {"not UTF-8", "Start,Duration,Item\r\n7:00,1:00,\xff\xfe\r\n", "not UTF-8"},
        {"Latin-1", "Start,Duration,Item\r\n7:00,1:00,Caf\xe9\r\n", "not UTF-8"},
        {"field count", "Start,Duration,Item\r\n7:00,1:00\r\n", "row 2: 2 fields"},
        {"unknown column", "Start,Duration,Item,Place\r\n", "unknown column \"Place\""},
        {"missing column", "Start,Item\r\n", "needs the columns"},
        {"open quote", "Start,Duration,Item\r\n7:00,1:00,\"A\r\n", "not closed"},
        {"text after quote", "Start,Duration,Item\r\n7:00,1:00,\"A\"B\r\n",
         "after a closing quote"},
        {"end disagrees", "Start,End,Duration,Item\r\n7:00,9:00,1:00,A\r\n",
         "row 2: End 9:00 is not Start + Duration"},
        {"bad colour", "Start,Duration,Item,Color\r\n7:00,1:00,A,blue\r\n", "bad colour"},
        {"empty", "", "empty"},
        {"raw NUL", QByteArrayLiteral("Start,Duration,Item,Memo\r\n7:00,1:00,A,x\0y\r\n"),
         "row 2: the Memo field holds a NUL character"},
        {"start after the day", "Start,Duration,Item\r\n7:00,1:00,A\r\n30:00,1:00,B\r\n",
         "row 3: the start 30:00:00 is not a time of day"},
        {"two days", "Start,Duration,Item\r\n7:00,1:00,A\r\n8:00,48:00,B\r\n",
         "row 3: the duration 48:00:00 is over a day"},
        {"start at the end of the day", "Start,Duration,Item\r\n24:00,1:00,A\r\n",
         "row 2: the start 24:00:00 is not a time of day"},
        {"unknown separator", "Start|Duration|Item\r\n", "the separator read is \",\""},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(day_csv::decode(c.csv, error)) << c.what;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error)))
            << c.what << " -> " << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1Char('\n'))) << c.what;
    }
}

TEST(DayIcal, OneEventAFrameOnTheDate) {
    const DaySchedule day = sampleDay();
    // The time stamp is passed in and not taken from the clock, which makes the DTSTAMP below
    // predictable.
    const QByteArray ics = day_ical::encode(
        day, QDate(2024, 3, 5), QDateTime(QDate(2024, 3, 1), QTime(12, 0), QTimeZone::utc()));
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_EQ(ics.count("BEGIN:VEVENT"), 3);
    // There is neither a Z nor a TZID, so the time is a plain wall clock; only DTSTAMP is in UTC.
    EXPECT_TRUE(ics.contains("DTSTART:20240305T173015\r\n"));
    EXPECT_TRUE(ics.contains("DTEND:20240306T060000\r\n")) << "passes midnight: ends the next day";
    EXPECT_TRUE(ics.contains("SUMMARY:Work\\, office\r\n"));
    EXPECT_TRUE(ics.contains("DTSTAMP:20240301T120000Z\r\n"));
    // Every line ends with CRLF and none is longer than 75 octets.
    for (const QByteArray& line : ics.split('\n')) {
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        EXPECT_LE(line.size() - 1, 75) << line.toStdString();
    }

    QString error;
    // All three events start on the same date, so the day can be found without being named, even
    // though the last one ends on the next.
    const std::optional<DaySchedule> back = day_ical::decode(ics, std::nullopt, error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->title, day.title);
    // Colours must return exactly, which the nearest CSS name alone could not give; 0x00123456 is
    // there to show it.
    expectSameFrames(day, *back);
}

TEST(DayIcal, PicksTheDaysEventsInStartOrder) {
    // The events stand out of order and each gives its length differently: by DURATION, by DTEND,
    // or, for the date without a time, not at all, which means the whole day. The backslash
    // sequences in the description have to come back as a line break and a comma.
    const QByteArray ics =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n"
        "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:20240306T090000\r\n"
        "DURATION:PT2H\r\nSUMMARY:Later\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:2\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:20240305T100000\r\n"
        "DTEND:20240305T113000\r\nSUMMARY:Second\r\nDESCRIPTION:a\\nb\\, c\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:3\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:20240305T080000\r\n"
        "DTEND:20240305T090000\r\nSUMMARY:First\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:4\r\nDTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:20240305\r\n"
        "SUMMARY:All day\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    QString error;
    const std::optional<DaySchedule> day = day_ical::decode(ics, QDate(2024, 3, 5), error);
    ASSERT_TRUE(day) << error.toStdString();
    // Later belongs to 6 March and is left out; the other three are sorted by start, so the
    // all-day event comes first although it is last in the file.
    ASSERT_EQ(day->frames.size(), 3);
    EXPECT_EQ(day->frames[0], frame({0, 0, 0}, {24, 0, 0}, QStringLiteral("All day")));
    EXPECT_EQ(day->frames[1], frame({8, 0, 0}, {1, 0, 0}, QStringLiteral("First")));
    EXPECT_EQ(day->frames[2], frame({10, 0, 0}, {1, 30, 0}, QStringLiteral("Second"), 0xFFFFFF,
                                    QStringLiteral("a\nb, c")));

    // With events on both 5 and 6 March no day can be chosen, so leaving out the date is an error
    // and not a pick of the first day.
    EXPECT_FALSE(day_ical::decode(ics, std::nullopt, error));
    EXPECT_TRUE(error.contains(QLatin1String("several days"))) << error.toStdString();
    EXPECT_FALSE(day_ical::decode(ics, QDate(2024, 3, 7), error));
    EXPECT_TRUE(error.contains(QLatin1String("no events on 2024-03-07"))) << error.toStdString();
}

TEST(DayIcal, RefusesWhatIsNotACalendar) {
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"plain text", "hello\r\n", "not an iCalendar"},
        {"not UTF-8", "BEGIN:VCALENDAR\r\nX-A:\xff\r\nEND:VCALENDAR\r\n", "not UTF-8"},
        {"no events", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", "no events"},
        {"ends first",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20240305T100000\r\nDTEND:20240305T090000\r\n"
         "SUMMARY:X\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "ends before it starts"},
        {"no start",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:X\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "no valid DTSTART"},
        {"month 13",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20241305T080000\r\nSUMMARY:X\r\n"
         "END:VEVENT\r\nEND:VCALENDAR\r\n",
         "event \"X\": no valid DTSTART"},
        {"year 0",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:00000305T080000\r\nSUMMARY:X\r\n"
         "END:VEVENT\r\nEND:VCALENDAR\r\n",
         "event \"X\": no valid DTSTART"},
        {"end in month 13",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20240305T080000\r\n"
         "DTEND:20241305T090000\r\nSUMMARY:X\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "event \"X\": no valid DTEND"},
        // What libical cannot read names the event, its UID and the line to mend; it is
        // never a frame of no length or an event that stops repeating.
        {"unreadable DTEND",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:call-1\r\nDTSTART:20240305T090000\r\n"
         "DTEND:2024030xT100000\r\nSUMMARY:Call\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "event \"Call\": no valid DTEND \"2024030xT100000\" (UID call-1, line 5)"},
        {"unreadable DURATION",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:call-1\r\nDTSTART:20240305T090000\r\n"
         "DURATION:P1Xq\r\nSUMMARY:Call\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "event \"Call\": no valid DURATION \"P1Xq\" (UID call-1, line 5)"},
        {"unreadable RRULE",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:call-1\r\nDTSTART:20240305T090000\r\n"
         "DURATION:PT1H\r\nRRULE:FREQ=DAILYY;COUNT=3\r\nSUMMARY:Call\r\nEND:VEVENT\r\n"
         "END:VCALENDAR\r\n",
         "event \"Call\": no valid RRULE \"FREQ=DAILYY;COUNT=3\" (UID call-1, line 6)"},
        {"ends first, named by its UID line",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:late-1\r\nDTSTART:20240305T100000\r\n"
         "DTEND:20240305T090000\r\nSUMMARY:Late\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "event \"Late\": it ends before it starts (UID late-1, line 3)"},
    };
    // No date is passed, so these errors have to come up while the events are read and do not
    // depend on a day being chosen.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(day_ical::decode(c.bytes, std::nullopt, error)) << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.error)))
            << c.what << " -> " << error.toStdString();
    }
}

// Work a calendar could make the parser do without bound (a time zone repeating every
// second since 1601; components nested until the stack runs out) is refused up front.
TEST(DayIcal, HostileCalendarsAreRefusedQuickly) {
    const QByteArray secondly =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTIMEZONE\r\nTZID:X\r\nBEGIN:STANDARD\r\n"
        "DTSTART:16010101T000000\r\nRRULE:FREQ=SECONDLY\r\nTZOFFSETFROM:+0000\r\n"
        "TZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\nBEGIN:VEVENT\r\n"
        "DTSTART;TZID=X:20240305T080000\r\nSUMMARY:W\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // 300000 levels are far over the limit of 16. They also exceed the limit on the number of
    // components, yet the message about the depth is expected, so the depth has to be noticed
    // first.
    QByteArray nested = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    for (int i = 0; i < 300000; ++i)
        nested += "BEGIN:VEVENT\r\n";
    for (int i = 0; i < 300000; ++i)
        nested += "END:VEVENT\r\n";
    nested += "END:VCALENDAR\r\n";
    // These components lie side by side, so the depth stays small and only their number, just over
    // 100000, can be the reason for the refusal.
    QByteArray many = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < 100001; ++i)
        many += "BEGIN:X-A\r\nEND:X-A\r\n";
    many += "END:VCALENDAR\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"secondly zone", secondly, "time zone \"X\": a rule that is not a yearly change"},
        {"deep nesting", nested, "nested deeper than 16"},
        {"too many components", many, "over 100000 components"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(day_ical::decode(c.bytes, std::nullopt, error)) << c.what;
        EXPECT_TRUE(error.contains(QLatin1String(c.error)))
            << c.what << " -> " << error.toStdString();
    }
}

// The counterpart of the refused secondly zone: a rule that repeats once a year is what real zones
// have and must still be accepted.
TEST(DayIcal, AYearlyTimeZoneStillConverts) {
    const QByteArray zoned =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTIMEZONE\r\nTZID:Plus1\r\n"
        "BEGIN:STANDARD\r\nDTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
        "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
        "BEGIN:VEVENT\r\nDTSTART;TZID=Plus1:20240305T080000\r\n"
        "DTEND;TZID=Plus1:20240305T093000\r\nSUMMARY:W\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    QString error;
    const std::optional<DaySchedule> day = day_ical::decode(zoned, std::nullopt, error);
    ASSERT_TRUE(day) << error.toStdString();
    ASSERT_EQ(day->frames.size(), 1);
    // Only the length, 08:00 to 09:30, is checked; the start would depend on the zone of the
    // computer.
    EXPECT_EQ(day->frames[0].duration, ScheduleTime(1, 30, 0));
}

TEST(WeekJson, SevenPathsSundayFirst) {
    // Day 0 is Sunday, so 1 is Monday and 6 is Saturday. The other five stay unset.
    WeekSchedule week;
    week.setDayFile(1, QStringLiteral("/plans/月曜.dts"));
    week.setDayFile(6, QStringLiteral("sat.dts"));
    QString error;
    const std::optional<WeekSchedule> back = week_json::decode(week_json::encode(week), error);
    ASSERT_TRUE(back) << error.toStdString();
    // Comparing whole weeks also covers the unset days: they have to keep their places, or the two
    // paths would move to other weekdays.
    EXPECT_EQ(*back, week);

    // In turn: too few days, numbers where paths belong, a list in place of an object, and JSON
    // that breaks off.
    for (const char* bad : {"{\"days\": [\"a\"]}", "{\"days\": [1,2,3,4,5,6,7]}", "[]", "{"}) {
        EXPECT_FALSE(week_json::decode(QByteArray(bad), error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}

} // namespace
