// SPDX-License-Identifier: GPL-3.0-or-later
#include "environment_file_format.h"

#include "alarm_settings.h"
#include "byte_image.h"
#include "message_catalogue.h"
#include "week_schedule.h"

#include <algorithm>

namespace environment_file_format {

namespace {

constexpr qsizetype magicSize = sizeof(magic) - 1;
constexpr quint8 alarmFill = 0x55;
constexpr quint8 weekFill = 0xAA;
constexpr quint8 recentFill = 0xA5;
constexpr int alarmHeadSize = 12;
constexpr int alarmGapSize = 24;
constexpr int alarmTailSize = 32;
constexpr int reservedTextCount = AlarmSettings::ReservedTextCount;
constexpr int weekPathOffset = 32;
constexpr int recentPathsOffset = 6;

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

quint8 reachFlags(const AlarmSettings& a) {
    const bool popup = a.delivery() & AlarmSettings::ByPopup;
    const bool notification = a.delivery() & AlarmSettings::ByNotification;
    return quint8((a.ringUntilStopped() ? RingUntilStopped : 0) |
                  (a.keepRunningInTray() ? KeepRunningInTray : 0) |
                  (notification ? NotificationOn : 0) | (popup ? 0 : PopupOff));
}

void readReach(QByteArrayView image, AlarmSettings& a) {
    const quint8 flags = quint8(image.at(reachOffset));
    const quint8 snooze = quint8(image.at(reachOffset + 1));
    a.setRingUntilStopped(flags & RingUntilStopped);
    a.setKeepRunningInTray(flags & KeepRunningInTray);
    const int delivery = ((flags & PopupOff) ? 0 : AlarmSettings::ByPopup) |
                         ((flags & NotificationOn) ? AlarmSettings::ByNotification : 0);
    a.setDelivery(AlarmSettings::Delivery(delivery));
    a.setSnoozeMinutes(snooze);
}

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
    out.zeros(settingsSize - 4 - SkinStateBlock::Size - 2);
}

bool readSettings(ByteImageReader& in, EnvironmentSettings& s) {
    quint8 options = 0;
    quint8 pad = 0;
    quint8 skinFlags = 0;
    quint32 top = 0;
    quint32 left = 0;
    SkinStateBlock& skin = s.skinState;
    if (!in.seek(headerSize) || !in.u8(s.language) || !in.u8(options) || !in.u8(s.lastViewType) ||
        !in.u8(pad) || !in.u8(skinFlags) || !in.u8(pad) || !in.u8(skin.skinSize) ||
        !in.u8(skin.transparency) || !in.u32(top) || !in.u32(left))
        return false;
    s.clock24H = options & Clock24H;
    s.clockSeconds = options & ClockSeconds;
    s.timeMarkOn = options & TimeMarkOn;
    s.oneHourScale = options & OneHourScale;
    s.startWithLastView = options & StartWithLastView;
    skin.skinMode = skinFlags & SkinModeOn;
    skin.stayOnTop = skinFlags & SkinStayOnTop;
    skin.top = qint32(top);
    skin.left = qint32(left);
    return true;
}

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
    out.text(c.reservedTextA());
    out.text(c.reservedTextC());
    out.text(c.reservedTextB());
    out.u16(reservedTextCount);
    for (int i = 0; i < reservedTextCount; ++i)
        out.text(c.reservedText(i));
    out.fill(alarmTailSize, alarmFill);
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
    out.fill(weekPathOffset - out.size(), weekFill);
    out.text(c.autoOpenFile());
    if (out.size() > 0xFFFF)
        return std::nullopt;
    out.patchU16(0, quint16(out.size()));
    return out.bytes();
}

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

// Fields are taken into the configuration as they are read.
bool parseAlarmBlock(QByteArrayView block, AlarmSettings& c) {
    const qsizetype length = block.size();
    if (length <= alarmHeadSize)
        return false;
    ByteImageReader in(block);
    quint16 types = 0;
    quint16 mask = 0;
    quint16 n = 0;
    in.skip(2);
    in.u16(types);
    in.u16(mask);
    in.skip(4);
    in.u16(n);
    c.setAlarmTypes(types);
    c.setPointEnabledMask(mask);
    // The smallest block that holds n points, checked before n points are made.
    const qint64 smallest =
        alarmHeadSize + 7 * qint64(n) + alarmGapSize + 2 * reservedTextCount + 2 + alarmTailSize;
    if (length < smallest)
        return false;
    c.setPointCount(n);
    for (int i = 0; i < n; ++i) {
        qint16 lead = 0;
        if (!in.i16(lead))
            return false;
        c.setLeadMinutes(i, lead);
    }
    QString text;
    for (int i = 0; i < n; ++i) {
        if (!in.text(text))
            return false;
        c.setSoundName(i, text);
    }
    for (int i = 0; i < n; ++i) {
        if (!in.text(text))
            return false;
        c.setSoundFile(i, text);
    }
    for (int i = 0; i < n; ++i) {
        quint8 source = 0;
        if (!in.u8(source))
            return false;
        c.setSoundSource(i, source);
    }
    if (!in.skip(alarmGapSize))
        return false;
    QString a;
    QString b;
    QString cText;
    if (!in.text(a))
        return false;
    c.setReservedTextA(a);
    if (!in.text(cText))
        return false;
    c.setReservedTextC(cText);
    if (!in.text(b))
        return false;
    c.setReservedTextB(b);
    quint16 m = 0;
    if (!in.u16(m))
        return false;
    for (int i = 0; i < m; ++i) {
        if (!in.text(text))
            return false;
        c.setReservedText(i, text);
    }
    return in.pos() + alarmTailSize == length;
}

bool parseWeekBlock(QByteArrayView block, WeekSchedule& c) {
    if (block.size() < 5)
        return false;
    c.setAutoOpen(quint8(block[2]) & 1);
    ByteImageReader in(block);
    QString path;
    if (!in.seek(weekPathOffset) || !in.text(path))
        return false;
    c.setAutoOpenFile(path);
    return block.size() == weekPathOffset + 2 * path.size() + 2;
}

bool parseRecentBlock(QByteArrayView block, QStringList& newestFirst) {
    if (block.size() < recentPathsOffset)
        return false;
    const int count = quint8(block[4]);
    ByteImageReader in(block);
    in.seek(recentPathsOffset);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        QString path;
        if (!in.text(path))
            return false;
        paths.prepend(path);
    }
    if (in.pos() != block.size())
        return false;
    newestFirst = paths;
    return true;
}

// A block with a 16-bit length at `in`'s position; the reader moves past it.
bool takeBlock16(ByteImageReader& in, QByteArrayView& block) {
    const qsizetype start = in.pos();
    quint16 length = 0;
    if (!in.u16(length) || length == 0 || !in.seek(start))
        return false;
    return in.bytes(length, block);
}

} // namespace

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
           WeekSchedule& weekSchedule) {
    const qsizetype markerSize = sizeof(endMarker);
    if (image.size() < markerSize ||
        image.last(markerSize) != QByteArrayView(endMarker, markerSize))
        return kMsgDamagedFile;
    // The magic is compared as a zero-terminated string.
    QByteArray head = image.first(qMin<qsizetype>(image.size(), headerSize)).toByteArray();
    head.resize(headerSize, '\0');
    if (head.first(magicSize) != QByteArrayView(magic, magicSize) || head[magicSize] != 0)
        return kMsgNotScheduleFile;

    EnvironmentSettings read = settings;
    ByteImageReader in(image);
    QByteArrayView block;
    if (!readSettings(in, read) || !in.seek(alarmBlockOffset) || !takeBlock16(in, block) ||
        !parseAlarmBlock(block, alarmSettings))
        return kMsgDamagedFile;
    if (!takeBlock16(in, block) || !parseWeekBlock(block, weekSchedule))
        return kMsgDamagedFile;

    quint32 recentLength = 0;
    const qsizetype recentStart = in.pos();
    if (!in.u32(recentLength) || recentLength == 0)
        return kMsgDamagedFile;
    in.seek(recentStart);
    QStringList recent;
    // A recent-files block longer than the file gives no paths but is no error.
    if (recentLength <= quint64(in.remaining())) {
        in.bytes(recentLength, block);
        if (!parseRecentBlock(block, recent))
            return kMsgDamagedFile;
    }
    read.recentFiles = recent;
    readReach(image, alarmSettings);
    settings = read;
    return kMsgNoError;
}

} // namespace environment_file_format
