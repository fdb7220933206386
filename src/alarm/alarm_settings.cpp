// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_settings.h"

#include "built_in_alarm_sounds.h"

// Keeps the alarm settings in memory and replaces out-of-range snooze and delivery values with
// defaults. The points lie in a list, while their on/off state is a separate 16-bit mask;
// enabledLeadMinutes combines the two. The getters for a point's time and sound return a default
// for an index without a point, and their setters ignore it. firstStart fills a new object through
// these same setters.
AlarmSettings::AlarmSettings(int pointCount) {
    setPointCount(pointCount);
}

void AlarmSettings::setPointEnabled(int i, bool on) {
    if (i < 0 || i > MaxPointIndex)
        return;
    const quint16 bit = quint16(1u << i);
    // For i = 2 the bit is 4: a mask of 3 becomes 7 when the point is switched on and 3 again when
    // it is switched off.
    pointEnabled_ = on ? quint16(pointEnabled_ | bit) : quint16(pointEnabled_ & ~bit);
}

bool AlarmSettings::isPointEnabled(int i) const {
    return i >= 0 && i <= MaxPointIndex && (pointEnabled_ & (1u << i)) != 0;
}

void AlarmSettings::setPointCount(int n) {
    n = qMax(n, 0);
    if (n == pointCount())
        return;
    points_ = QList<AlarmPointSetting>(n);
}

qint32 AlarmSettings::leadMinutes(int i) const {
    return hasPoint(i) ? points_[i].leadMinutes : -1;
}

// With the points of firstStart, mask 3 and times 0, 5, 10 and 15, this gives 0 and 5. A time of 0
// counts, a negative one does not.
QList<int> AlarmSettings::enabledLeadMinutes() const {
    QList<int> minutes;
    for (int i = 0; i < pointCount(); ++i)
        if (isPointEnabled(i) && leadMinutes(i) >= 0)
            minutes.append(leadMinutes(i));
    return minutes;
}

QList<int> AlarmSettings::publishedLeadMinutes() const {
    // The e-mail bit alone publishes nothing.
    return (alarmTypes_ & (SoundAlarm | PopupAlarm)) != 0 ? enabledLeadMinutes() : QList<int>();
}

qint32 AlarmSettings::soundSource(int i) const {
    return hasPoint(i) ? points_[i].soundSource : 0;
}

QString AlarmSettings::soundName(int i) const {
    return hasPoint(i) ? points_[i].soundName : QString();
}

QString AlarmSettings::soundFile(int i) const {
    return hasPoint(i) ? points_[i].soundFile : QString();
}

void AlarmSettings::setLeadMinutes(int i, qint32 minutes) {
    if (hasPoint(i))
        points_[i].leadMinutes = minutes;
}

void AlarmSettings::setSoundSource(int i, qint32 source) {
    if (hasPoint(i))
        points_[i].soundSource = source;
}

void AlarmSettings::setSoundName(int i, const QString& name) {
    if (hasPoint(i))
        points_[i].soundName = name;
}

void AlarmSettings::setSoundFile(int i, const QString& file) {
    if (hasPoint(i))
        points_[i].soundFile = file;
}

QString AlarmSettings::reservedText(int i) const {
    return i >= 0 && i < ReservedTextCount ? reservedTexts_[i] : QString();
}

void AlarmSettings::setReservedText(int i, const QString& text) {
    if (i >= 0 && i < ReservedTextCount)
        reservedTexts_[i] = text;
}

void AlarmSettings::setSnoozeMinutes(int minutes) {
    // An out-of-range value is not moved to the nearest limit: 0 and 61 both become 5.
    snoozeMinutes_ = minutes >= 1 && minutes <= MaxSnoozeMinutes ? minutes : DefaultSnoozeMinutes;
}

void AlarmSettings::setDelivery(Delivery delivery) {
    delivery_ = delivery >= ByPopup && delivery <= ByBoth ? delivery : ByPopup;
}

void AlarmSettings::copyFrom(const AlarmSettings& other) {
    if (&other == this)
        return;
    *this = other;
}

AlarmSettings AlarmSettings::firstStart() {
    // Lead minutes and sounds of the end, 5, 10 and user (15) minute points: short chimes,
    // the gentler one for the end.
    struct Point {
        qint32 lead;
        int sound;
        bool on;
    };
    // The second number is an index into BuiltInAlarmSounds; the name found there is what gets
    // stored.
    static constexpr Point points[] = {{0, 0, true}, {5, 1, true}, {10, 1, false}, {15, 1, false}};
    AlarmSettings settings(int(std::size(points)));
    for (int i = 0; i < settings.pointCount(); ++i) {
        settings.setLeadMinutes(i, points[i].lead);
        settings.setSoundSource(i, 0);
        settings.setSoundName(i,
                              QString::fromUtf16(BuiltInAlarmSounds[size_t(points[i].sound)].name));
        settings.setPointEnabled(i, points[i].on);
    }
    return settings;
}
