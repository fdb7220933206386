// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_file_format.h"

#include "byte_image.h"
#include "day_plan.h"
#include "message_catalogue.h"

namespace schedule_file_format {

namespace {

// sizeof counts the literal's closing null, which is not part of the file: 17 - 1 = 16 bytes of
// magic, and encode fills the other 48 of the header with zeros.
constexpr qsizetype magicSize = sizeof(magic) - 1;

void appendText(ByteImageWriter& out, const QString& text) {
    if (text.isEmpty()) {
        out.u16(0);
        return;
    }
    // The prefix counts bytes, not characters, and takes in one more unit than the text has: a
    // name of 4 units gets (4 + 1) * 2 = 10. An empty text is a prefix of 0 with nothing after it.
    out.u16(quint16((text.size() + 1) * 2));
    out.text(text);
}

QByteArray entryOf(const ScheduleFrame& frame) {
    ByteImageWriter out;
    out.u32(frame.color());
    out.u8(frame.start().hour());
    out.u8(frame.start().minute());
    out.u8(frame.start().second());
    out.u8(frame.duration().hour());
    out.u8(frame.duration().minute());
    out.u8(frame.duration().second());
    // Fills the fixed part up to frameRecordSize: 4 colour bytes + 6 time bytes + 22 = 32. A new
    // field has to take its room from these zeros, or decode would look for the name in the wrong
    // place.
    out.zeros(22);
    appendText(out, frame.name());
    appendText(out, frame.memo());
    // The sum covers all that was written so far, the length prefixes included, and has to be
    // taken before it is appended itself.
    out.u16(byteSum16(out.bytes()));
    return out.bytes();
}

// Header and title record: 0, 20 or 21, with the count byte and the title.
int decodeHead(QByteArrayView image, int& count, QString& title) {
    if (image.size() < headerSize)
        return kMsgDamagedFile;
    // Tested between the two size checks, so the answer depends on the length: 100 bytes with
    // another magic are not a schedule file, 100 bytes with the right one are damaged, and under
    // 64 bytes the magic is not looked at.
    if (!hasMagic(image))
        return kMsgNotScheduleFile;
    if (image.size() < headerSize + titleRecordSize)
        return kMsgDamagedFile;
    const QByteArrayView record = image.sliced(headerSize, titleRecordSize);
    ByteImageReader checksum(record.sliced(titleChecksumOffset));
    quint16 stored = 0;
    checksum.u16(stored);
    // The sum runs over the first 158 bytes of the record, so title and count are taken only once
    // both are covered by a matching checksum.
    if (byteSum16(record.first(titleChecksumOffset)) != stored)
        return kMsgDamagedFile;
    title = textFromUtf16Le(record.first(maxTitleLength * 2));
    count = quint8(record[titleCountOffset]);
    return kMsgNoError;
}

// One length-prefixed text; false when its bytes pass the end of the image.
bool readText(ByteImageReader& in, QString& text) {
    quint16 length = 0;
    QByteArrayView units;
    if (!in.u16(length) || !in.bytes(length, units))
        return false;
    text = textFromUtf16Le(units);
    return true;
}

} // namespace

bool hasMagic(QByteArrayView image) {
    return ::hasMagic(image, QByteArrayView(magic, magicSize));
}

QByteArray encode(const DayPlan& plan, const QString& title) {
    // The count is stored in one byte, so frames past 255 are left out, both here and in the loop
    // below.
    const int count = qMin(plan.count(), maxFrameCount);
    ByteImageWriter out;
    out.raw(QByteArrayView(magic, magicSize));
    out.zeros(headerSize - magicSize);

    ByteImageWriter record;
    const QString shortTitle = title.left(maxTitleLength);
    for (const QChar c : shortTitle)
        record.u16(c.unicode());
    // Pads from the end of the title to the count byte: a title of 10 units takes 20 bytes and
    // gets 110 zeros. Even a full 64 units end at 128, leaving one zero unit before offset 130.
    record.zeros(titleCountOffset - record.size());
    record.u8(quint8(count));
    // The record is 131 bytes long by now, so 27 zeros bring it to 158, where the checksum
    // completes the 160.
    record.zeros(titleChecksumOffset - record.size());
    record.u16(byteSum16(record.bytes()));
    out.raw(record.bytes());

    for (int i = 0; i < count; ++i)
        out.raw(entryOf(*plan.item(i)));
    return out.bytes();
}

int decode(QByteArrayView image, DayPlan& plan, QString& title, int* heldCount) {
    int count = 0;
    QString readTitle;
    if (const int error = decodeHead(image, count, readTitle); error != kMsgNoError)
        return error;
    if (count == 0)
        return kMsgDamagedFile;

    // Entries are gathered in a plan of the same capacity as the caller's, so that a failure
    // further on leaves the caller's plan as it was.
    DayPlan readPlan(plan.capacity());
    int held = 0;
    ByteImageReader in(image);
    in.seek(firstEntryOffset);
    bool damaged = false;
    for (int i = 0; i < count; ++i) {
        const qsizetype entryStart = in.pos();
        QByteArrayView record;
        // Taking all 32 bytes at once moves `in` on to the name, although only the first 10 are
        // picked apart below. A cut-off entry ends the reading at once, since no later entry can
        // be located.
        if (!in.bytes(frameRecordSize, record))
            return kMsgDamagedFile;
        ByteImageReader fields(record);
        quint32 color = 0;
        quint8 t[6] = {};
        fields.u32(color);
        for (quint8& b : t)
            fields.u8(b);

        ScheduleFrame frame;
        frame.setColor(color);
        frame.setStart(ScheduleTime(t[0], t[1], t[2]));
        frame.setDuration(ScheduleTime(t[3], t[4], t[5]));
        QString name;
        QString memo;
        quint16 stored = 0;
        if (!readText(in, name) || !readText(in, memo))
            return kMsgDamagedFile;
        // Has to come before the stored checksum is read: in.pos() is then the end of the memo,
        // and the range matches what entryOf summed.
        const quint16 sum = byteSum16(image.sliced(entryStart, in.pos() - entryStart));
        if (!in.u16(stored))
            return kMsgDamagedFile;
        frame.setName(name);
        frame.setMemo(memo);
        // A bad entry spoils the file, but the others are still read through.
        if (sum != stored) {
            damaged = true;
        } else if (frame.isUsed()) {
            readPlan.append(frame); // past the plan's capacity: counted, not kept
            // Counts the named entries whether or not the plan had room: 60 of them with a
            // capacity of 50 give a plan of 50 and a held count of 60.
            ++held;
        }
    }
    // Entries without a name are unused slots; a day needs at least one frame.
    if (damaged || readPlan.count() == 0)
        return kMsgDamagedFile;
    plan.assign(readPlan);
    title = readTitle;
    if (heldCount)
        *heldCount = held;
    return kMsgNoError;
}

int decodeFrameCount(QByteArrayView image, int& count) {
    QString title;
    return decodeHead(image, count, title);
}

} // namespace schedule_file_format
