// SPDX-License-Identifier: GPL-3.0-or-later
// A day's events as a CalDAV calendar holds them: the UID with the user's own part, the
// colour by its CSS name for other programs, and no calendar title in each object.
#include "css_color.h"
#include "day_ical.h"
#include "event_uid.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimeZone>

namespace {

// A Tuesday, in keeping with the title that workDay() gives.
const QDate date(2024, 3, 5);

// Work ends at 09:00 + 3:00 = 12:00, where Lunch begins. The colours are 0x00BBGGRR, so 0x0000FF
// is red and 0x00FF00 is lime.
DaySchedule workDay() {
    DaySchedule day;
    day.title = QStringLiteral("Tuesday");
    day.frames = {{{9, 0, 0}, {3, 0, 0}, QStringLiteral("Work"), 0x0000FF, {}},
                  {{12, 0, 0}, {1, 0, 0}, QStringLiteral("Lunch"), 0x00FF00, {}}};
    return day;
}

TEST(EventUid, TheUserPartKeepsTwoUsersApartAndTheEarlierFormIsStillOurs) {
    const DaySchedule day = workDay();
    const QString mine = event_uid::newUserPart();
    const QString theirs = event_uid::newUserPart();
    ASSERT_NE(mine, theirs);
    // The user part is sixteen lower-case hex digits, and two calls must give different ones.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(mine).hasMatch());
    const QString myUid = event_uid::uidOf(day, date, 0, mine);
    EXPECT_NE(myUid, event_uid::uidOf(day, date, 0, theirs)) << "the same Work of two users";
    EXPECT_EQ(myUid, event_uid::uidOf(day, date, 0, mine)) << "the same on every publish";
    // Every row is asked with `mine` as the user part. A UID made without a user part still counts
    // as ours on its own day, while one with another user's part does not. Cutting 12 characters
    // takes the 9 of the ending and 3 hex digits, so a user part of 13 digits remains, which is
    // neither form.
    struct Case {
        const char* what;
        QString uid;
        QDate on;
        bool ours;
    } cases[] = {
        {"mine", myUid, date, true},
        {"mine on another day", myUid, date.addDays(1), false},
        {"another user's", event_uid::uidOf(day, date, 0, theirs), date, false},
        {"the earlier form", event_uid::uidOf(day, date, 1), date, true},
        {"the earlier form on another day", event_uid::uidOf(day, date, 1), date.addDays(1), false},
        {"mine cut short", myUid.left(myUid.size() - 12) + QStringLiteral("@tidemark"), date,
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(event_uid::isUidOfDay(c.uid, c.on, mine), c.ours) << c.what;
}

TEST(CssColor, NamesTheNearestColourAndReadsNamesInAnyCase) {
    struct Case {
        quint32 color; // 0x00BBGGRR
        const char* name;
    } cases[] = {
        {0x0000FF, "red"},    {0x00FF00, "lime"}, {0xFF0000, "blue"},
        {0xFFFFFF, "white"},  {0x0001FE, "red"}, // near red
        {0x2F6BFF, "tomato"}, // 0xFF6B2F is nearer tomato (0xFF6347) than orangered
    };
    // For 0x2F6BFF the green and blue parts are 107 and 47: tomato (99, 71) is off by 8 and 24,
    // orangered (69, 0) by 38 and 47.
    for (const Case& c : cases)
        EXPECT_EQ(css_color::nearestName(c.color).toStdString(), c.name) << std::hex << c.color;
    EXPECT_EQ(css_color::colorOfName(u"Red"), 0x0000FFu);
    // Spaces around the name are ignored, and the result is in the program's byte order: steelblue
    // is #4682B4, so 0xB48246.
    EXPECT_EQ(css_color::colorOfName(u" steelblue "), 0xB48246u);
    // Only whole CSS names are read here; a hex colour or a word that merely begins like a name
    // gives no value.
    EXPECT_FALSE(css_color::colorOfName(u"#FF0000"));
    EXPECT_FALSE(css_color::colorOfName(u"reddish"));
}

TEST(CalendarObjects, CarryTheColourForOtherProgramsAndNoCalendarTitle) {
    const QList<day_ical::EventObject> objects =
        day_ical::encodeEach(workDay(), date, QDateTime(date, QTime(8, 0), QTimeZone::utc()), {10},
                             QStringLiteral("0123456789abcdef"));
    ASSERT_EQ(objects.size(), 2);
    // iCalendar folds long lines with CRLF and a space. Unfolding first keeps a search from
    // failing because the text, such as the long UID, was split.
    const QString work = QString::fromUtf8(objects[0].data).remove(QLatin1String("\r\n "));
    // The leading line break ties the match to the property COLOR itself and not to the end of a
    // longer property name.
    EXPECT_TRUE(work.contains(QLatin1String("\nCOLOR:red\r\n"))) << work.toStdString();
    EXPECT_TRUE(work.contains(QLatin1String("X-TIDEMARK-COLOR:#FF0000")));
    EXPECT_FALSE(work.contains(QLatin1String("X-WR-CALNAME")));
    EXPECT_TRUE(work.contains(QLatin1String("UID:") + objects[0].uid));
    EXPECT_TRUE(objects[0].uid.endsWith(QLatin1String(".0123456789abcdef@tidemark")));
    // A calendar file keeps its title.
    EXPECT_TRUE(day_ical::encode(workDay(), date, QDateTime(date, QTime(8, 0), QTimeZone::utc()))
                    .contains("X-WR-CALNAME:Tuesday"));
}

TEST(CalendarObjects, AnotherProgramsColourIsReadByItsCssName) {
    // Each property text brings its own CRLF, so it can be spliced in just before END:VEVENT. An
    // unknown name falls back to the default colour and does not make the import fail.
    struct Case {
        const char* property;
        quint32 color;
    } cases[] = {
        {"COLOR:steelblue\r\n", 0xB48246},
        {"COLOR:no-such-colour\r\n", ScheduleFrame::kDefaultColor},
        // The program's own colour comes first.
        {"COLOR:red\r\nX-TIDEMARK-COLOR:#00FF00\r\n", 0x00FF00},
    };
    for (const Case& c : cases) {
        const QByteArray ics =
            QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//EN\r\nBEGIN:VEVENT\r\n"
                       "UID:a\r\nDTSTAMP:20240301T000000Z\r\nDTSTART:20240305T090000\r\n"
                       "DTEND:20240305T100000\r\nSUMMARY:Call\r\n") +
            c.property + "END:VEVENT\r\nEND:VCALENDAR\r\n";
        QString error;
        const std::optional<DaySchedule> day = day_ical::decode(ics, date, error);
        ASSERT_TRUE(day) << c.property << error.toStdString();
        // value(0) gives a default frame when the list is empty, where an index would be out of
        // range.
        EXPECT_EQ(day->frames.value(0).color, c.color) << c.property;
    }
}

} // namespace
