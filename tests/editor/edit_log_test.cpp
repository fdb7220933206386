// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit_log.h"
#include "frame_color_clip.h"

#include <gtest/gtest.h>

namespace {

// Checks an undo and redo log of frame edits, and the byte form of a frame colour. Edits enter the
// log through push; pop hands back the newest one, and the caller returns the reversing record
// through undone, which feeds popRedo and then redone. The frames built here differ only by name,
// so the name in a returned record tells which stored copy came back.
ScheduleFrame named(const QString& name) {
    ScheduleFrame frame;
    frame.setName(name);
    return frame;
}

} // namespace

// Six pushes into a log of capacity 5 drop the oldest record, index 0. The pops then give 5, 4, 3,
// 2, 1, and a further pop returns false.
TEST(EditLog, KeepsTheNewestRecordsAndGivesThemBackNewestFirst) {
    EditLog log(5);
    for (int i = 0; i < 6; ++i) {
        const ScheduleFrame frame = named(QString::number(i));
        log.push(EditLogEntry::Modify, i, &frame, 2);
    }
    EXPECT_EQ(log.recordCount(), 5);
    EditLogEntry record;
    for (int i = 5; i >= 1; --i) {
        ASSERT_TRUE(log.pop(record));
        EXPECT_EQ(record.frameIndex, i);
        EXPECT_EQ(record.frameCopy.name(), QString::number(i));
        EXPECT_EQ(record.column, 2);
    }
    EXPECT_FALSE(log.pop(record));
}

TEST(EditLog, IgnoresRecordsWithoutAFrameKindOrIndex) {
    EditLog log(5);
    const ScheduleFrame frame = named(QStringLiteral("仕事"));
    // Each of these three calls has one thing wrong: a null frame, kind 0, or a negative index.
    // None of them may count as a record.
    log.push(EditLogEntry::Add, 0, nullptr, -1);
    log.push(0, 0, &frame, -1);
    log.push(EditLogEntry::Add, -1, &frame, -1);
    EXPECT_EQ(log.recordCount(), 0);

    // A log with capacity zero accepts the call but keeps nothing, so the pop fails.
    EditLog empty(0);
    empty.push(EditLogEntry::Add, 0, &frame, -1);
    EditLogEntry record;
    EXPECT_FALSE(empty.pop(record));
}

TEST(EditLog, PushAfterPopReusesTheSlot) {
    EditLog log(2);
    const ScheduleFrame a = named(QStringLiteral("a"));
    const ScheduleFrame b = named(QStringLiteral("b"));
    log.push(EditLogEntry::Delete, 0, &a, -1);
    EditLogEntry record;
    ASSERT_TRUE(log.pop(record));
    // The pop above emptied the log, so this record must be the one that comes back, with no trace
    // of "a" behind it.
    log.push(EditLogEntry::Insert, 1, &b, -1);
    ASSERT_TRUE(log.pop(record));
    EXPECT_EQ(record.kind, EditLogEntry::Insert);
    EXPECT_EQ(record.frameCopy.name(), QStringLiteral("b"));
    EXPECT_FALSE(log.pop(record));
}

TEST(EditLog, UndoneEditsAreRedoneNewestFirstUntilANewEdit) {
    EditLog log(5);
    int changes = 0;
    log.setOnChange([&changes] { ++changes; });
    const ScheduleFrame a = named(QStringLiteral("a"));
    const ScheduleFrame b = named(QStringLiteral("b"));
    log.push(EditLogEntry::Modify, 0, &a, 2);
    log.push(EditLogEntry::Modify, 1, &b, 5);
    EXPECT_TRUE(log.canUndo());
    EXPECT_FALSE(log.canRedo());

    // The caller applies each record and hands back the one that reverses it.
    EditLogEntry record;
    ASSERT_TRUE(log.pop(record));
    log.undone({EditLogEntry::Modify, 1, 5, named(QStringLiteral("b2"))});
    ASSERT_TRUE(log.pop(record));
    log.undone({EditLogEntry::Modify, 0, 2, named(QStringLiteral("a2"))});
    // Both edits are now on the redo side, b2 handed over first and a2 last, so a2 is the first to
    // be redone.
    EXPECT_FALSE(log.canUndo());
    EXPECT_TRUE(log.canRedo());

    ASSERT_TRUE(log.popRedo(record));
    EXPECT_EQ(record.frameCopy.name(), QStringLiteral("a2"));
    // Redoing hands back a record holding the old frame "a". It returns to the undo side, which is
    // why the last pop below finds "a" beneath the new Add.
    log.redone({EditLogEntry::Modify, 0, 2, a});
    EXPECT_TRUE(log.canUndo());
    EXPECT_TRUE(log.canRedo()); // b2 is still there to redo

    // A new edit forgets what was undone (and says so); undo then takes back the new one.
    const int changesBefore = changes;
    log.push(EditLogEntry::Add, 2, &b, -1);
    EXPECT_GT(changes, changesBefore);
    EXPECT_FALSE(log.canRedo());
    EXPECT_FALSE(log.popRedo(record));
    ASSERT_TRUE(log.pop(record));
    EXPECT_EQ(record.kind, EditLogEntry::Add);
    ASSERT_TRUE(log.pop(record));
    EXPECT_EQ(record.frameCopy.name(), QStringLiteral("a"));

    // Handing the record back makes a redo possible again; setting the capacity then drops it,
    // even though the capacity stays 5.
    log.undone(record);
    log.setCapacity(5);
    EXPECT_FALSE(log.canRedo());
}

TEST(FrameColorClip, RedIsFFThenZerosAndReadsBack) {
    // Red sits in the lowest byte of the colour value, so it comes first in the block: FF, then
    // zeros.
    const QByteArray block = frame_color_clip::encode(0x0000FF);
    ASSERT_EQ(block.size(), 6);
    EXPECT_EQ(block.left(4), QByteArray::fromHex("FF000000"));
    EXPECT_EQ(frame_color_clip::decode(block), 0x0000FFu);
    // Three bytes are fewer than the six that encode writes, and decode answers with no value
    // instead of a colour.
    EXPECT_EQ(frame_color_clip::decode(QByteArray::fromHex("563412")), std::nullopt);
}
