// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One alarm point: when it fires (minutes before the item's end) and what it plays.
struct AlarmPointSetting {
    qint32 leadMinutes = -1; // -1: no time set, the point never fires
    qint32 soundSource = 0;  // 1: play soundFile; anything else: the built-in soundName
    QString soundName;
    QString soundFile;

    bool operator==(const AlarmPointSetting&) const = default;
};

// The alarm settings the user confirmed in the configuration dialog; kept in the
// environment file between runs. An empty text and an absent text are the same.
class AlarmSettings {
public:
    // Bits of alarmTypes.
    static constexpr qint32 SoundAlarm = 1;
    static constexpr qint32 EmailAlarm = 2;
    static constexpr qint32 PopupAlarm = 4;
    static constexpr int MaxPointIndex = 15;
    static constexpr int ReservedTextCount = 3;

    AlarmSettings() = default;
    // With pointCount default points (the configuration dialog uses 4).
    explicit AlarmSettings(int pointCount);

    qint32 alarmTypes() const { return alarmTypes_; }
    void setAlarmTypes(qint32 types) { alarmTypes_ = types; }

    quint16 pointEnabled() const { return pointEnabled_; }
    void setPointEnabledMask(quint16 mask) { pointEnabled_ = mask; }
    void setPointEnabled(int i, bool on);
    bool isPointEnabled(int i) const;

    int pointCount() const { return int(points_.size()); }
    // A different count drops every point and creates that many default points.
    void setPointCount(int n);

    qint32 leadMinutes(int i) const;
    // The points that are on and have a time, as minutes before an item's end (what a
    // calendar the day is published to rings).
    QList<int> enabledLeadMinutes() const;
    // The points a published day rings in a calendar: the enabled ones while sound or pop-up
    // alarms are on, none while they are off (the program rings nothing then either).
    QList<int> publishedLeadMinutes() const;
    qint32 soundSource(int i) const;
    QString soundName(int i) const;
    QString soundFile(int i) const;
    void setLeadMinutes(int i, qint32 minutes);
    void setSoundSource(int i, qint32 source);
    void setSoundName(int i, const QString& name);
    void setSoundFile(int i, const QString& file);
    const AlarmPointSetting& point(int i) const { return points_.at(i); }

    QString reservedTextA() const { return reservedTextA_; }
    QString reservedTextB() const { return reservedTextB_; }
    QString reservedTextC() const { return reservedTextC_; }
    void setReservedTextA(const QString& text) { reservedTextA_ = text; }
    void setReservedTextB(const QString& text) { reservedTextB_ = text; }
    void setReservedTextC(const QString& text) { reservedTextC_ = text; }
    QString reservedText(int i) const;
    void setReservedText(int i, const QString& text);

    // How an alarm reaches the user beyond its sound; kept outside the alarm block (in the
    // settings block's spare bytes), so files of older versions read as before.
    static constexpr int DefaultSnoozeMinutes = 5;
    static constexpr int MaxSnoozeMinutes = 60;
    // A sound repeated until stopped gives up after this long.
    static constexpr int RingLimitMinutes = 5;
    enum Delivery : quint8 { ByPopup = 1, ByNotification = 2, ByBoth = 3 };
    // 1..60; anything else reads as the default.
    int snoozeMinutes() const { return snoozeMinutes_; }
    void setSnoozeMinutes(int minutes);
    bool ringUntilStopped() const { return ringUntilStopped_; }
    void setRingUntilStopped(bool on) { ringUntilStopped_ = on; }
    // Where the pop-up alarm type shows: the pop-up window, a desktop notification or both.
    Delivery delivery() const { return delivery_; }
    void setDelivery(Delivery delivery);
    // Closing the main window hides it in the tray (when there is one) instead of ending the
    // program, so the alarms keep going.
    bool keepRunningInTray() const { return keepRunningInTray_; }
    void setKeepRunningInTray(bool on) { keepRunningInTray_ = on; }

    void copyFrom(const AlarmSettings& other);

    // What a user starts with before any settings were saved: the four points of the
    // configuration dialog, each with a built-in sound, the end and the 5-minute point on,
    // and both alarm types off, so that switching alarms on is one click.
    static AlarmSettings firstStart();

    bool operator==(const AlarmSettings&) const = default;

private:
    bool hasPoint(int i) const { return i >= 0 && i < points_.size(); }

    qint32 alarmTypes_ = 0;
    quint16 pointEnabled_ = 0;
    QList<AlarmPointSetting> points_;
    QString reservedTextA_;
    QString reservedTextB_;
    QString reservedTextC_;
    QString reservedTexts_[ReservedTextCount];
    int snoozeMinutes_ = DefaultSnoozeMinutes;
    bool ringUntilStopped_ = false;
    bool keepRunningInTray_ = false;
    Delivery delivery_ = ByPopup;
};
