/*
 * Tests two value types without opening a window. A log of schedule edits hands its records back
 * last in, first out, within a fixed capacity. A colour is turned into a six-byte block and read
 * back. Each test builds its own log or block, so they share no state and can run in any order.
 */
#include "frame_color_clip.h"
#include "tdmk_ope_log.h"

#include <gtest/gtest.h>

namespace {

JScheduleFrame named(const QString& name) {
    JScheduleFrame frame;
    frame.setName(name);
    return frame;
}

} // namespace

TEST(JTdmkOpeLog, KeepsTheNewestRecordsAndGivesThemBackNewestFirst) {
    JTdmkOpeLog log(5);
    // Six pushes into room for five: record 0 is dropped, and the pops give 5, 4, 3, 2, 1.
    for (int i = 0; i < 6; ++i) {
        const JScheduleFrame frame = named(QString::number(i));
        log.push(JSchOpeLogData::Modify, i, &frame, 2);
    }
    EXPECT_EQ(log.recordCount(), 5);
    JSchOpeLogData record;
    for (int i = 5; i >= 1; --i) {
        ASSERT_TRUE(log.pop(record));
        EXPECT_EQ(record.frameIndex, i);
        EXPECT_EQ(record.frameCopy.name(), QString::number(i));
        EXPECT_EQ(record.column, 2);
    }
    EXPECT_FALSE(log.pop(record));
}

TEST(JTdmkOpeLog, IgnoresRecordsWithoutAFrameKindOrIndex) {
    JTdmkOpeLog log(5);
    const JScheduleFrame frame = named(QStringLiteral("仕事"));
    // Each of the three pushes breaks one condition: no frame, kind 0, index -1.
    log.push(JSchOpeLogData::Add, 0, nullptr, -1);
    log.push(0, 0, &frame, -1);
    log.push(JSchOpeLogData::Add, -1, &frame, -1);
    EXPECT_EQ(log.recordCount(), 0);

    JTdmkOpeLog empty(0);
    empty.push(JSchOpeLogData::Add, 0, &frame, -1);
    JSchOpeLogData record;
    EXPECT_FALSE(empty.pop(record));
}

TEST(JTdmkOpeLog, PushAfterPopReusesTheSlot) {
    JTdmkOpeLog log(2);
    const JScheduleFrame a = named(QStringLiteral("a"));
    const JScheduleFrame b = named(QStringLiteral("b"));
    log.push(JSchOpeLogData::Delete, 0, &a, -1);
    JSchOpeLogData record;
    ASSERT_TRUE(log.pop(record));
    log.push(JSchOpeLogData::Insert, 1, &b, -1);
    ASSERT_TRUE(log.pop(record));
    EXPECT_EQ(record.kind, JSchOpeLogData::Insert);
    EXPECT_EQ(record.frameCopy.name(), QStringLiteral("b"));
    // "a" was already taken, so it must not reappear behind "b".
    EXPECT_FALSE(log.pop(record));
}

TEST(FrameColorClip, RedIsFFThenZerosAndReadsBack) {
    const QByteArray block = frame_color_clip::encode(0x0000FF);
    ASSERT_EQ(block.size(), 6);
    // Red is the low byte of the number and comes first in the block; the last two bytes are left
    // unchecked.
    EXPECT_EQ(block.left(4), QByteArray::fromHex("FF000000"));
    EXPECT_EQ(frame_color_clip::decode(block), 0x0000FFu);
    EXPECT_EQ(frame_color_clip::decode(QByteArray::fromHex("563412")), std::nullopt);
}
