// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_engine.h"
#include "alarm_points_due.h"
#include "alarm_settings.h"
#include "alarm_windows.h"
#include "day_plan.h"
#include "fake_clock.h"
#include "next_item_for_alarm.h"
#include "recording_sound_out.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <algorithm>
#include <initializer_list>

// The alarm engine as the main window drives it: a day plan, settings with the four points
// (end, 5, 10 and user minutes, each with its own built-in sound so a fire tells its point),
// and a clock tick that finds the running item, checks and re-watches when asked to.
class AlarmRig : public AlarmWindows {
public:
    struct Fire {
        int second = 0; // second of the simulated run
        int lead = -1;
        QString sound;   // the last sound played by the end of the pop-up's tick
        int minutes = 0; // remaining minutes the pop-up says
        QString item;
        QString next; // empty: no next item
    };

    AlarmRig() : config(4) {
        config.setAlarmTypes(AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
        const int leads[4] = {0, 5, 10, 15};
        for (int i = 0; i < 4; ++i) {
            config.setLeadMinutes(i, leads[i]);
            config.setSoundName(i, pointSound(i));
        }
        plan.clear(false);
        alarm.setSoundOut(&sound);
        alarm.setClock(&clock);
        alarm.setWindows(this);
        alarm.setConfig(&config);
        alarm.watch(nullptr);
        alarm.setNextItemProvider(
            [this](bool atEnd) { return nextItemForAlarm(plan, currentIndex, atEnd); });
        alarm.setDuePointsProvider([this](const QDateTime& after, const QDateTime& upTo) {
            return alarmPointsDue(plan, config, after, upTo);
        });
    }

    static QString pointSound(int i) {
        static const char* const names[4] = {"Chime_1", "Chime_2", "SchoolChime", "AlarmBell"};
        return QString::fromLatin1(names[i]);
    }

    void enablePoints(std::initializer_list<int> points) {
        for (int i = 0; i < 4; ++i)
            config.setPointEnabled(i, std::find(points.begin(), points.end(), i) != points.end());
    }

    void add(const QString& name, int startH, int startM, int durH, int durM) {
        ScheduleFrame frame;
        frame.setName(name);
        frame.setStart(ScheduleTime(quint8(startH), quint8(startM), 0));
        frame.setDuration(ScheduleTime(quint8(durH), quint8(durM), 0));
        plan.append(frame);
    }

    static ScheduleTime timeOfSecond(int second) {
        const int s = ((second % 86400) + 86400) % 86400;
        return ScheduleTime(quint8(s / 3600), quint8(s / 60 % 60), quint8(s % 60));
    }
    static int at(int h, int m, int s = 0) { return h * 3600 + m * 60 + s; }
    // The date and time of a second of the run; day 0 is 2026-12-14, in UTC so that no
    // daylight-saving change moves the clock.
    static QDateTime dateTimeOfSecond(int second) {
        return QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).addSecs(second);
    }

    // One tick of the main window at `second` (seconds since the start of day 0).
    void tick(int second) {
        now = second;
        const qsizetype firesBefore = fires.size();
        const qsizetype soundsBefore = sound.played.size();
        clock.set(dateTimeOfSecond(second));
        const ScheduleTime time = timeOfSecond(second);
        currentIndex = plan.frameAt(time);
        alarm.check(dateTimeOfSecond(second));
        if (rearmPending || alarm.rearmPending()) {
            alarm.watch(plan.isEmptySlot(currentIndex) ? nullptr : plan.item(currentIndex));
            rearmPending = false;
        }
        alarm.catchUp();
        // The sound starts just after its pop-up shows.
        if (sound.played.size() > soundsBefore)
            for (qsizetype i = firesBefore; i < fires.size(); ++i)
                fires[i].sound = sound.played.last();
    }
    // Ticks every second from `from` to `to`, both included.
    void run(int from, int to) {
        for (int s = from; s <= to; ++s)
            tick(s);
    }
    void start(int second) {
        alarm.applyAlarmTypes();
        tick(second);
    }

    void showPopup(const AlarmPopupContent& content, const AlarmActions& actions) override {
        Fire fire;
        fire.second = now;
        fire.lead = alarm.firedLead();
        fire.sound = sound.played.isEmpty() ? QString() : sound.played.last();
        fire.minutes = content.remainingMinutes;
        fire.item = content.currentItem.name();
        fire.next = content.nextItem ? content.nextItem->name() : QString();
        fires.append(fire);
        lastContent = content;
        stopCallback = actions.stopSound;
        snoozeCallback = actions.snooze;
    }
    void showError(int messageNumber) override { errors.append(messageNumber); }

    DayPlan plan;
    AlarmSettings config;
    RecordingSoundOut sound;
    // The time of the last tick; a test moves it on for an answer between ticks.
    FakeClock clock;
    AlarmEngine alarm;
    int currentIndex = DayPlan::kDefaultCapacity;
    bool rearmPending = true;
    int now = 0;
    QList<Fire> fires;
    QList<int> errors;
    AlarmPopupContent lastContent;
    std::function<void()> stopCallback;
    std::function<void()> snoozeCallback;
};
