// SPDX-License-Identifier: GPL-3.0-or-later
#include "environment_file_format.h"

#include "alarm_settings.h"
#include "byte_image.h"
#include "message_catalogue.h"
#include "week_schedule.h"

#include <algorithm>

namespace environment_file_format {

namespace {

// Drops the string's terminating zero; the header's zero padding after the magic takes its place,
// and decode checks for it.
constexpr qsizetype magicSize = sizeof(magic) - 1;
constexpr quint8 alarmFill = 0x55;
constexpr quint8 weekFill = 0xAA;
constexpr quint8 recentFill = 0xA5;
// Length, types, enabled mask, four filler bytes and point count: 2 + 2 + 2 + 4 + 2 = 12.
constexpr int alarmHeadSize = 12;
constexpr int alarmGapSize = 24;
constexpr int alarmTailSize = 32;
constexpr int reservedTextCount = AlarmSettings::ReservedTextCount;
constexpr int weekPathOffset = 32;
constexpr int recentPathsOffset = 6;

// These values are stored in the file, so an existing bit must keep its meaning.
enum OptionBit : quint8 {
    Clock24H = 1,
    ClockSeconds = 2,
    TimeMarkOn = 4,
    OneHourScale = 8,
    StartWithLastView = 16,
};

enum SkinBit : quint8 { SkinModeOn = 1, SkinStayOnTop = 2 };

// The settings block's spare bytes from offset 80 hold what later versions added. Older
// versions write zeros there and never read them, so zero must mean "as before".
constexpr int reachOffset = headerSize + 16;
enum ReachBit : quint8 {
    RingUntilStopped = 1,
    KeepRunningInTray = 2,
    NotificationOn = 4,
    PopupOff = 8,
};

// Popup is stored inverted so that a zero byte means popup on and notification off. Notification
// alone gives 4 + 8 = 12.
quint8 reachFlags(const AlarmSettings& a) {
    const bool popup = a.delivery() & AlarmSettings::ByPopup;
    const bool notification = a.delivery() & AlarmSettings::ByNotification;
    return quint8((a.ringUntilStopped() ? RingUntilStopped : 0) |
                  (a.keepRunningInTray() ? KeepRunningInTray : 0) |
                  (notification ? NotificationOn : 0) | (popup ? 0 : PopupOff));
}

void readReach(QByteArrayView image, AlarmSettings& a, int& corrected) {
    const quint8 flags = quint8(image.at(reachOffset));
    const quint8 snooze = quint8(image.at(reachOffset + 1));
    a.setRingUntilStopped(flags & RingUntilStopped);
    a.setKeepRunningInTray(flags & KeepRunningInTray);
    const int delivery = ((flags & PopupOff) ? 0 : AlarmSettings::ByPopup) |
                         ((flags & NotificationOn) ? AlarmSettings::ByNotification : 0);
    a.setDelivery(AlarmSettings::Delivery(delivery));
    // 0 is how the default is written.
    if (snooze > AlarmSettings::MaxSnoozeMinutes)
        ++corrected;
    a.setSnoozeMinutes(snooze);
}

// The order fixes the offsets: four bytes of general settings and twelve of window state put the
// reach flags at 16 within the block, where reachOffset expects them.
void appendSettings(ByteImageWriter& out, const EnvironmentSettings& s, const AlarmSettings& a) {
    out.u8(s.language);
    out.u8((s.clock24H ? Clock24H : 0) | (s.clockSeconds ? ClockSeconds : 0) |
           (s.timeMarkOn ? TimeMarkOn : 0) | (s.oneHourScale ? OneHourScale : 0) |
           (s.startWithLastView ? StartWithLastView : 0));
    out.u8(s.lastViewType);
    out.u8(0);
    const SkinStateBlock& skin = s.skinState;
    out.u8((skin.skinMode ? SkinModeOn : 0) | (skin.stayOnTop ? SkinStayOnTop : 0));
    out.u8(0);
    out.u8(skin.skinSize);
    out.u8(skin.transparency);
    out.i32(skin.top);
    out.i32(skin.left);
    out.u8(reachFlags(a));
    // The default snooze is written as 0, so default settings give the bytes they always did.
    const int snooze = a.snoozeMinutes();
    out.u8(quint8(snooze == AlarmSettings::DefaultSnoozeMinutes ? 0 : snooze));
    // Fills the block to its fixed size, so the alarm block's position does not depend on the
    // fields above.
    out.zeros(settingsSize - 4 - SkinStateBlock::Size - 2);
}

// The largest value of each ranged field; a larger value read falls back on its own.
constexpr quint8 maxViewType = 4;
constexpr quint8 maxSkinSize = 4;
constexpr quint8 maxTransparency = 5;
constexpr int alarmTypeBits =
    AlarmSettings::SoundAlarm | AlarmSettings::EmailAlarm | AlarmSettings::PopupAlarm;
constexpr qint16 maxLeadMinutes = 99;

// `value`, or `fallback` (counted as corrected) when it is above `highest`.
quint8 upTo(quint8 value, quint8 highest, quint8 fallback, int& corrected) {
    if (value <= highest)
        return value;
    ++corrected;
    return fallback;
}

// The fixed-size settings block; the image holds it whole.
void readSettings(QByteArrayView image, EnvironmentSettings& s, int& corrected) {
    ByteImageReader in(image);
    in.seek(headerSize);
    quint8 options = 0;
    quint8 pad = 0;
    quint8 skinFlags = 0;
    quint8 view = 0;
    quint8 size = 0;
    quint8 transparency = 0;
    quint32 top = 0;
    quint32 left = 0;
    in.u8(s.language);
    in.u8(options);
    in.u8(view);
    in.u8(pad);
    in.u8(skinFlags);
    in.u8(pad);
    in.u8(size);
    in.u8(transparency);
    in.u32(top);
    in.u32(left);
    s.clock24H = options & Clock24H;
    s.clockSeconds = options & ClockSeconds;
    s.timeMarkOn = options & TimeMarkOn;
    s.oneHourScale = options & OneHourScale;
    s.startWithLastView = options & StartWithLastView;
    s.lastViewType = upTo(view, maxViewType, 0, corrected);
    SkinStateBlock& skin = s.skinState;
    skin.skinMode = skinFlags & SkinModeOn;
    skin.stayOnTop = skinFlags & SkinStayOnTop;
    skin.skinSize = upTo(size, maxSkinSize, 0, corrected);
    skin.transparency = upTo(transparency, maxTransparency, maxTransparency, corrected);
    skin.top = qint32(top);
    skin.left = qint32(left);
}

// The values of all points are stored kind by kind: every lead time, then every sound name, every
// file and every source. Returns nullopt when the result does not fit a 16-bit length.
std::optional<QByteArray> alarmBlock(const AlarmSettings& c) {
    ByteImageWriter out;
    const int n = c.pointCount();
    out.u16(0); // length, set below
    out.u16(quint16(c.alarmTypes() & 0xFFFF));
    out.u16(c.pointEnabled());
    out.fill(4, alarmFill);
    out.u16(quint16(n));
    for (int i = 0; i < n; ++i)
        out.i16(qint16(c.leadMinutes(i)));
    for (int i = 0; i < n; ++i)
        out.text(c.soundName(i));
    for (int i = 0; i < n; ++i)
        out.text(c.soundFile(i));
    for (int i = 0; i < n; ++i)
        out.u8(quint8(c.soundSource(i)));
    out.fill(alarmGapSize, alarmFill);
    // The order is A, C, B, and parseAlarmBlock reads them in that order.
    out.text(c.reservedTextA());
    out.text(c.reservedTextC());
    out.text(c.reservedTextB());
    out.u16(reservedTextCount);
    for (int i = 0; i < reservedTextCount; ++i)
        out.text(c.reservedText(i));
    out.fill(alarmTailSize, alarmFill);
    // Checked after building, since the size depends on the texts; a count or length cut to 16
    // bits would make the block unreadable.
    if (n > 0xFFFF || out.size() > 0xFFFF)
        return std::nullopt;
    out.patchU16(0, quint16(out.size()));
    return out.bytes();
}

std::optional<QByteArray> weekBlock(const WeekSchedule& c) {
    ByteImageWriter out;
    out.u16(0); // length, set below
    out.u8(c.autoOpen() ? 1 : 0);
    out.u8(0);
    // Four bytes are written so far, so 28 filler bytes bring the path to offset 32.
    out.fill(weekPathOffset - out.size(), weekFill);
    out.text(c.autoOpenFile());
    if (out.size() > 0xFFFF)
        return std::nullopt;
    out.patchU16(0, quint16(out.size()));
    return out.bytes();
}

// Paths are written oldest first: a list A, B, C with A the newest is stored as C, B, A, and the
// parser's prepending restores it. Entries beyond maxRecentFiles are dropped from the old end.
QByteArray recentBlock(const QStringList& newestFirst) {
    const qsizetype count = qMin<qsizetype>(newestFirst.size(), maxRecentFiles);
    ByteImageWriter out;
    out.u32(0); // length, set below
    out.u8(quint8(count));
    out.fill(1, recentFill);
    for (qsizetype i = count - 1; i >= 0; --i)
        out.text(newestFirst.at(i));
    out.patchU32(0, quint32(out.size()));
    return out.bytes();
}

// Parsers of the three blocks. Each reads its block from the start of `rest`, which runs to
// the end of the image (the stated length is checked by the caller), and answers the length
// the fields took, or none when they do not fit.

std::optional<qsizetype> parseAlarmBlock(QByteArrayView rest, quint16 n, AlarmSettings& c,
                                         int& corrected) {
    ByteImageReader in(rest);
    quint16 types = 0;
    quint16 mask = 0;
    if (!in.skip(2) || !in.u16(types) || !in.u16(mask) || !in.skip(6))
        return std::nullopt;
    // The smallest block that holds n points, checked before n points are made.
    const qint64 smallest =
        alarmHeadSize + 7 * qint64(n) + alarmGapSize + 2 * reservedTextCount + 2 + alarmTailSize;
    if (rest.size() < smallest)
        return std::nullopt;
    if (types & ~alarmTypeBits)
        ++corrected;
    c.setAlarmTypes(types & alarmTypeBits);
    c.setPointEnabledMask(mask);
    c.setPointCount(n);
    for (int i = 0; i < n; ++i) {
        qint16 lead = 0;
        if (!in.i16(lead))
            return std::nullopt;
        const qint16 kept = std::clamp<qint16>(lead, -1, maxLeadMinutes);
        corrected += kept != lead;
        c.setLeadMinutes(i, kept);
    }
    QString text;
    for (int i = 0; i < n; ++i) {
        if (!in.text(text))
            return std::nullopt;
        c.setSoundName(i, text);
    }
    for (int i = 0; i < n; ++i) {
        if (!in.text(text))
            return std::nullopt;
        c.setSoundFile(i, text);
    }
    for (int i = 0; i < n; ++i) {
        quint8 source = 0;
        if (!in.u8(source))
            return std::nullopt;
        c.setSoundSource(i, upTo(source, 1, 0, corrected));
    }
    if (!in.skip(alarmGapSize))
        return std::nullopt;
    QString a;
    QString b;
    QString cText;
    quint16 m = 0;
    if (!in.text(a) || !in.text(cText) || !in.text(b) || !in.u16(m))
        return std::nullopt;
    c.setReservedTextA(a);
    c.setReservedTextC(cText);
    c.setReservedTextB(b);
    for (int i = 0; i < m; ++i) {
        if (!in.text(text))
            return std::nullopt;
        c.setReservedText(i, text);
    }
    if (!in.skip(alarmTailSize))
        return std::nullopt;
    return in.pos();
}

std::optional<qsizetype> parseWeekBlock(QByteArrayView rest, WeekSchedule& c) {
    ByteImageReader in(rest);
    QString path;
    if (rest.size() < 5 || !in.seek(weekPathOffset) || !in.text(path))
        return std::nullopt;
    c.setAutoOpen(quint8(rest[2]) & 1);
    c.setAutoOpenFile(path);
    return in.pos();
}

// Paths from the start of `paths`, oldest first: `count` of them, or without a count as many
// as it holds (at most maxRecentFiles); none when they do not end at its end.
std::optional<QStringList> parseRecentPaths(QByteArrayView paths,
                                            std::optional<int> count = std::nullopt) {
    ByteImageReader in(paths);
    QStringList newestFirst;
    const auto more = [&] {
        return count ? newestFirst.size() < *count
                     : in.remaining() > 0 && newestFirst.size() < maxRecentFiles;
    };
    while (more()) {
        QString path;
        if (!in.text(path))
            return std::nullopt;
        newestFirst.prepend(path);
    }
    if (in.remaining() != 0)
        return std::nullopt;
    return newestFirst;
}

quint32 unsignedAt(QByteArrayView image, qsizetype at, int size) {
    ByteImageReader in(image);
    quint16 u16 = 0;
    quint32 u32 = 0;
    if (!in.seek(at) || !(size == 2 ? in.u16(u16) : in.u32(u32)))
        return 0;
    return size == 2 ? u16 : u32;
}

// Reads the file part by part. Each block's length and content check each other: a block
// whose content does not end where its length says is taken when the next block reads
// cleanly where the content ends (the length was damaged); otherwise the content is lost
// but the next block is still looked for where the length says.
class TolerantReader {
public:
    TolerantReader(QByteArrayView image, qsizetype dataEnd, EnvironmentReadReport& report)
        : m_image(image), m_dataEnd(dataEnd), m_report(report) {}

    std::optional<qsizetype> readAlarmBlock(qsizetype at, AlarmSettings& alarm) {
        const quint16 length = quint16(unsignedAt(m_image, at, 2));
        const quint16 count = quint16(unsignedAt(m_image, at + alarmHeadSize - 2, 2));
        const QByteArrayView rest = m_image.sliced(at);
        AlarmSettings read = alarm;
        int corrected = 0;
        const std::optional<qsizetype> taken = parseAlarmBlock(rest, count, read, corrected);
        const bool lengthDamaged = taken && *taken != length && weekBlockReads(at + *taken);
        if ((taken && *taken == length) || lengthDamaged) {
            m_report.damaged |= lengthDamaged;
            return take(Part::Alarms, alarm, read, corrected, at + *taken);
        }
        // A damaged point count: the count whose points end where the length says.
        for (quint16 n = 0; n <= AlarmSettings::MaxPointIndex + 1; ++n) {
            read = alarm;
            corrected = 0;
            if (n != count && parseAlarmBlock(rest, n, read, corrected) == length) {
                m_report.damaged = true;
                return take(Part::Alarms, alarm, read, corrected, at + length);
            }
        }
        return lost(at, length, alarmHeadSize);
    }

    std::optional<qsizetype> readWeekBlock(qsizetype at, WeekSchedule& week) {
        const quint16 length = quint16(unsignedAt(m_image, at, 2));
        WeekSchedule read = week;
        const std::optional<qsizetype> taken = parseWeekBlock(m_image.sliced(at), read);
        const bool lengthDamaged = taken && *taken != length && recentBlockReads(at + *taken);
        if ((taken && *taken == length) || lengthDamaged) {
            m_report.damaged |= lengthDamaged;
            return take(Part::WeekAutoOpen, week, read, 0, at + *taken);
        }
        return lost(at, length, 5);
    }

    void readRecentBlock(qsizetype at, QStringList& newestFirst) {
        const quint32 length = unsignedAt(m_image, at, 4);
        // A recent-files block longer than the file gives no paths but is no error; the
        // length is out of range all the same.
        if (at + 4 <= m_image.size() && length > quint64(m_image.size() - at)) {
            newestFirst.clear();
            ++m_report.correctedValues;
            m_report.keptParts |= Part::RecentFiles;
            return;
        }
        std::optional<QStringList> paths = recentPaths(at, length);
        if (!paths) {
            // A damaged count: the paths fill the block; a damaged length: the stated count
            // ends where the data does.
            if (length > recentPathsOffset && at + length <= m_image.size())
                paths = parseRecentPaths(
                    m_image.sliced(at + recentPathsOffset, length - recentPathsOffset));
            if (!paths && at + recentPathsOffset <= m_dataEnd)
                paths = recentPaths(at, quint32(m_dataEnd - at));
            m_report.damaged = true;
            if (!paths)
                return;
        }
        newestFirst = *paths;
        m_report.keptParts |= Part::RecentFiles;
    }

private:
    using Part = EnvironmentReadReport::Part;

    template <typename Settings>
    qsizetype take(Part part, Settings& into, const Settings& read, int corrected, qsizetype next) {
        into = read;
        m_report.keptParts |= part;
        m_report.correctedValues += corrected;
        return next;
    }

    // The block's content is lost; the next one is where its length says, when that length
    // can be a block's.
    std::optional<qsizetype> lost(qsizetype at, quint16 length, int smallest) {
        m_report.damaged = true;
        if (length < smallest || at + length > m_image.size())
            return std::nullopt;
        return at + length;
    }

    bool weekBlockReads(qsizetype at) const {
        WeekSchedule scratch;
        return at + 2 <= m_image.size() &&
               parseWeekBlock(m_image.sliced(at), scratch) == unsignedAt(m_image, at, 2) &&
               recentBlockReads(at + unsignedAt(m_image, at, 2));
    }

    bool recentBlockReads(qsizetype at) const {
        return at + 4 <= m_image.size() && recentPaths(at, unsignedAt(m_image, at, 4));
    }

    // The paths of a recent-files block of `length` bytes at `at`, read with its count.
    std::optional<QStringList> recentPaths(qsizetype at, quint32 length) const {
        if (length < recentPathsOffset || length > quint64(m_image.size() - at))
            return std::nullopt;
        const int count = quint8(m_image[at + 4]);
        return parseRecentPaths(m_image.sliced(at + recentPathsOffset, length - recentPathsOffset),
                                count);
    }

    QByteArrayView m_image;
    qsizetype m_dataEnd;
    EnvironmentReadReport& m_report;
};

} // namespace

// Returns nullopt if the alarm or week block is too long for its length field; no partial image is
// handed out.
std::optional<QByteArray> encode(const EnvironmentSettings& settings,
                                 const AlarmSettings& alarmSettings,
                                 const WeekSchedule& weekSchedule) {
    const std::optional<QByteArray> alarm = alarmBlock(alarmSettings);
    const std::optional<QByteArray> week = weekBlock(weekSchedule);
    if (!alarm || !week)
        return std::nullopt;
    ByteImageWriter out;
    out.raw(QByteArrayView(magic, magicSize));
    out.zeros(headerSize - magicSize);
    appendSettings(out, settings, alarmSettings);
    out.raw(*alarm);
    out.raw(*week);
    out.raw(recentBlock(settings.recentFiles));
    out.raw(QByteArrayView(endMarker, sizeof(endMarker)));
    return out.bytes();
}

int decode(QByteArrayView image, EnvironmentSettings& settings, AlarmSettings& alarmSettings,
           WeekSchedule& weekSchedule, EnvironmentReadReport* report) {
    EnvironmentReadReport found;
    const qsizetype markerSize = sizeof(endMarker);
    const bool marked = image.size() >= markerSize &&
                        image.last(markerSize) == QByteArrayView(endMarker, markerSize);
    // The magic is compared as a zero-terminated string.
    QByteArray head = image.first(qMin<qsizetype>(image.size(), headerSize)).toByteArray();
    head.resize(headerSize, '\0');
    const bool ours =
        head.first(magicSize) == QByteArrayView(magic, magicSize) && head[magicSize] == 0;
    int error = kMsgNoError;
    if (image.size() < markerSize || !ours) {
        found.damaged = true;
        error = marked ? kMsgNotScheduleFile : kMsgDamagedFile;
    } else if (image.size() < alarmBlockOffset) {
        found.damaged = true;
        error = kMsgDamagedFile;
    } else {
        // Without its end marker the file may be cut short or grown; its blocks still say
        // where they end.
        found.damaged = !marked;
        readSettings(image, settings, found.correctedValues);
        readReach(image, alarmSettings, found.correctedValues);
        found.keptParts |= EnvironmentReadReport::WindowSettings;
        TolerantReader reader(image, marked ? image.size() - markerSize : image.size(), found);
        std::optional<qsizetype> next = reader.readAlarmBlock(alarmBlockOffset, alarmSettings);
        if (next)
            next = reader.readWeekBlock(*next, weekSchedule);
        if (next)
            reader.readRecentBlock(*next, settings.recentFiles);
        else
            found.damaged = true;
        error = found.damaged ? kMsgDamagedFile : kMsgNoError;
    }
    if (report)
        *report = found;
    return error;
}

} // namespace environment_file_format
