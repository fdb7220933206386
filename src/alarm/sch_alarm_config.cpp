/*
 * Keeps the settings of a variable number of alarm points, a separate bit mask of the points that
 * are on, and a fixed set of reserved texts. For an index out of range the getters answer a
 * neutral value and the setters do nothing, so callers need no check of their own.
 */
#include "sch_alarm_config.h"

JSchAlarmConfig::JSchAlarmConfig(int pointCount) {
    setPointCount(pointCount);
}

void JSchAlarmConfig::setPointEnabled(int i, bool on) {
    // The limit is that of the mask, not the point count, so a bit can be set for a point that has
    // no settings yet.
    if (i < 0 || i > MaxPointIndex)
        return;
    // Point 3 has bit 0x8: switching it on turns 0x1 into 0x9, and switching it off gives 0x1
    // again.
    const quint16 bit = quint16(1u << i);
    pointEnabled_ = on ? quint16(pointEnabled_ | bit) : quint16(pointEnabled_ & ~bit);
}

bool JSchAlarmConfig::isPointEnabled(int i) const {
    return i >= 0 && i <= MaxPointIndex && (pointEnabled_ & (1u << i)) != 0;
}

void JSchAlarmConfig::setPointCount(int n) {
    n = qMax(n, 0);
    if (n == pointCount())
        return;
    // A new count starts over with default points and carries no old settings across; the on/off
    // bits stay as they were.
    points_ = QList<AlarmPointSetting>(n);
}

// A missing point answers -1, because 0 is a lead time of its own: the end of the item.
qint32 JSchAlarmConfig::leadMinutes(int i) const {
    return hasPoint(i) ? points_[i].leadMinutes : -1;
}

qint32 JSchAlarmConfig::soundSource(int i) const {
    return hasPoint(i) ? points_[i].soundSource : 0;
}

QString JSchAlarmConfig::soundName(int i) const {
    return hasPoint(i) ? points_[i].soundName : QString();
}

QString JSchAlarmConfig::soundFile(int i) const {
    return hasPoint(i) ? points_[i].soundFile : QString();
}

void JSchAlarmConfig::setLeadMinutes(int i, qint32 minutes) {
    if (hasPoint(i))
        points_[i].leadMinutes = minutes;
}

void JSchAlarmConfig::setSoundSource(int i, qint32 source) {
    if (hasPoint(i))
        points_[i].soundSource = source;
}

void JSchAlarmConfig::setSoundName(int i, const QString& name) {
    if (hasPoint(i))
        points_[i].soundName = name;
}

void JSchAlarmConfig::setSoundFile(int i, const QString& file) {
    if (hasPoint(i))
        points_[i].soundFile = file;
}

QString JSchAlarmConfig::reservedText(int i) const {
    return i >= 0 && i < ReservedTextCount ? reservedTexts_[i] : QString();
}

void JSchAlarmConfig::setReservedText(int i, const QString& text) {
    if (i >= 0 && i < ReservedTextCount)
        reservedTexts_[i] = text;
}

void JSchAlarmConfig::copyFrom(const JSchAlarmConfig& other) {
    if (&other == this)
        return;
    *this = other;
}
