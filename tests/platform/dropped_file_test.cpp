// SPDX-License-Identifier: GPL-3.0-or-later
#include "dropped_file.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks which dropped URLs are accepted as a file to open and what kind each is given. The cases
// pair a list of URLs with the expected result, and a single loop compares them all. The test
// creates none of these paths, so the answer has to come from the URL alone.
QUrl local(const char* path) {
    return QUrl::fromLocalFile(QString::fromUtf8(path));
}

struct DropCase {
    const char* what;
    QList<QUrl> urls;
    DroppedFile expected;
};

TEST(DroppedFile, TakesOneLocalScheduleOrWeekFileByItsExtension) {
    // An empty expected value means the drop is refused. Two files are refused even if one or both
    // would fit alone. Case is ignored when matching the extension, yet the path comes back as it
    // was spelled.
    const DropCase cases[] = {
        {"schedule", {local("/home/u/day.dts")}, {DroppedFileKind::Schedule, u"/home/u/day.dts"_s}},
        {"week",
         {local("/home/u/week.dtw")},
         {DroppedFileKind::WeekSchedule, u"/home/u/week.dtw"_s}},
        {"upper-case extension",
         {local("/u/DAY.DTS")},
         {DroppedFileKind::Schedule, u"/u/DAY.DTS"_s}},
        {"non-ASCII name",
         {local("/u/月曜 日.dts")},
         {DroppedFileKind::Schedule, u"/u/月曜 日.dts"_s}},
        {"calendar, offered for import",
         {local("/u/work.ICS")},
         {DroppedFileKind::Calendar, u"/u/work.ICS"_s}},
        {"dotted folder, no extension", {local("/u/plans.dts/day")}, {}},
        {"other extension", {local("/u/notes.txt")}, {}},
        {"backup of a day", {local("/u/day.BAK")}, {}},
        {"extension inside the name", {local("/u/day.dts.txt")}, {}},
        {"no file at all", {}, {}},
        {"two schedules", {local("/u/a.dts"), local("/u/b.dts")}, {}},
        {"schedule and other", {local("/u/a.dts"), local("/u/b.txt")}, {}},
        {"remote address", {QUrl(QStringLiteral("https://example.org/day.dts"))}, {}},
        {"empty address", {QUrl()}, {}},
    };
    for (const DropCase& c : cases)
        EXPECT_EQ(droppedFile(c.urls), c.expected) << c.what;
}

} // namespace
