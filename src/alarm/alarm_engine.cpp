// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_engine.h"

#include "alarm_settings.h"
#include "alarm_windows.h"
#include "message_catalogue.h"
#include "sound_out.h"
#include "sound_result_message.h"

#include <algorithm>

namespace {

constexpr int kDaySeconds = 24 * 3600;
// A tick further than this from the last one means the clock jumped.
constexpr int kJumpSeconds = 60;
// A sound due this soon is prepared: the tick may sleep a whole minute between checks.
constexpr int kPrepareAheadSeconds = 120;
// Missed points kept for a summary: a week of a full plan with every point.
constexpr qsizetype kMaxMissed = 7 * 50 * 4;

int secondOfDay(const ScheduleTime& time) {
    return time.clockForm().totalSeconds();
}

// Seconds from one time of day forward to another, 0 .. one day - 1.
int secondsForward(int from, int to) {
    return ((to - from) % kDaySeconds + kDaySeconds) % kDaySeconds;
}

// A jump of the time of day (a clock change, daylight saving) or of the time itself (a
// suspend, even one of whole days).
bool clockJumped(const ScheduleTime& previous, const ScheduleTime& now, qint64 elapsed) {
    const int forward = secondsForward(secondOfDay(previous), secondOfDay(now));
    return (forward > kJumpSeconds && forward < kDaySeconds - kJumpSeconds) ||
           elapsed > kJumpSeconds || elapsed < -kJumpSeconds;
}

} // namespace

AlarmEngine::AlarmEngine() : m_self(std::make_shared<AlarmEngine*>(this)) {}

void AlarmEngine::setConfig(const AlarmSettings* config) {
    m_config = config;
    rearm();
}

void AlarmEngine::watch(const ScheduleFrame* item) {
    m_itemCopy = item ? *item : ScheduleFrame();
    m_rearmPending = false;
    rearm();
}

void AlarmEngine::rearm() {
    m_rearming = true;
    if (m_config)
        m_pointCount = m_config->pointCount();
    m_itemEnd = m_itemCopy.end();
    m_itemEnd.setSecond(0);
    armPoints();
    keepFiredPointsFired();
    m_rearming = false;
    m_awaitsCheck = !m_checkOrder.isEmpty();
}

void AlarmEngine::armPoints() {
    if (m_armedLead.size() != m_pointCount)
        m_armedLead = QList<int>(m_pointCount, -1);
    // Every point starts disarmed, so the leads of the previous item never carry over to an
    // item that gets no points (or to no item at all).
    m_armedLead.fill(-1);
    m_checkOrder.clear();
    if (m_pointCount == 0 || !m_itemCopy.isUsed() || !m_config)
        return;
    const int durationSeconds = m_itemCopy.duration().totalSeconds();
    for (int i = 0; i < m_pointCount; ++i) {
        const int lead = m_config->leadMinutes(i);
        if (lead >= 0 && m_config->isPointEnabled(i) && lead * 60 < durationSeconds) {
            m_armedLead[i] = lead;
            m_checkOrder.append(i);
        }
    }
    std::stable_sort(m_checkOrder.begin(), m_checkOrder.end(),
                     [this](int a, int b) { return m_armedLead[a] < m_armedLead[b]; });
}

void AlarmEngine::keepFiredPointsFired() {
    const FiredPoints* fired = firedForWatchedOccurrence();
    if (!fired)
        return;
    for (qsizetype k = m_checkOrder.size() - 1; k >= 0; --k) {
        const int point = m_checkOrder[k];
        if (fired->leads.contains(m_armedLead[point])) {
            m_armedLead[point] = -1;
            m_checkOrder.remove(k);
        }
    }
}

void AlarmEngine::rememberFired(const QList<int>& leads) {
    const qint64 dayAgo = m_lastCheckAt.toSecsSinceEpoch() / 60 - kDaySeconds / 60;
    m_fired.removeIf([dayAgo](const FiredPoints& fired) { return fired.endMinute < dayAgo; });
    FiredPoints* fired = firedForWatchedOccurrence();
    if (!fired) {
        fired = &m_fired.emplaceBack(FiredPoints{m_itemCopy.name(),
                                                 m_itemCopy.start(),
                                                 m_itemCopy.duration(),
                                                 occurrenceEndMinute(),
                                                 {}});
    }
    fired->leads.append(leads);
}

AlarmEngine::FiredPoints* AlarmEngine::firedForWatchedOccurrence() {
    const auto found =
        std::find_if(m_fired.begin(), m_fired.end(),
                     [this](const FiredPoints& fired) { return isFiredOccurrence(fired); });
    return found == m_fired.end() ? nullptr : &*found;
}

bool AlarmEngine::isFiredOccurrence(const FiredPoints& fired) const {
    return m_lastCheckAt.isValid() && m_itemCopy.isUsed() && fired.name == m_itemCopy.name() &&
           fired.start == m_itemCopy.start() && fired.duration == m_itemCopy.duration() &&
           fired.endMinute == occurrenceEndMinute();
}

qint64 AlarmEngine::occurrenceEndMinute() const {
    const qint64 nowMinute = m_lastCheckAt.toSecsSinceEpoch() / 60;
    return nowMinute + remainingAt(m_lastCheck).totalSeconds() / 60;
}

void AlarmEngine::check(const QDateTime& now) {
    const ScheduleTime time = ScheduleTime::fromTime(now.time());
    const bool first = !m_lastCheckAt.isValid();
    if (!first && time == m_lastCheck && m_lastCheckAt.secsTo(now) == 0)
        return;
    const ScheduleTime previous = m_lastCheck;
    const QDateTime previousAt = m_lastCheckAt;
    m_lastCheck = time;
    m_lastCheckAt = now;
    const bool jumped = !first && clockJumped(previous, time, previousAt.secsTo(now));
    if (jumped && previousAt < now)
        missSnoozeDueBy(now);
    followUp(now);
    if (!m_active || m_rearming || m_rearmPending)
        return;
    // After a jump the watched item says nothing about now: do not evaluate it.
    if (jumped) {
        m_rearmPending = true;
        // A second jump before the catch-up widens the gap.
        if (previousAt < now)
            m_catchUpGap = {m_catchUpGap ? m_catchUpGap->first : previousAt, now};
        return;
    }
    m_awaitsCheck = false;
    if (evaluateCatchingUp(time))
        return;
    prepareSoundAhead(time);
    // The item ended without an end alarm, or none is watched: follow the running one.
    if (!m_itemCopy.isUsed() || (!first && endPassed(previous, time)))
        m_rearmPending = true;
}

void AlarmEngine::catchUp() {
    if (m_catchUpGap && m_active && !m_rearmPending && !m_rearming)
        evaluateCatchingUp(m_lastCheck);
}

bool AlarmEngine::evaluateCatchingUp(const ScheduleTime& now) {
    const QString watchedName = m_itemCopy.name();
    const ScheduleTime watchedEnd = m_itemEnd.clockForm();
    const bool fired = evaluateAndAlarm(now);
    if (m_catchUpGap)
        reportMissed(watchedName, watchedEnd, fired ? m_firedLead : -1);
    return fired;
}

// The check after a jump forward has rung for the running item, or not: every other point
// that fell due in the gap was skipped.
void AlarmEngine::reportMissed(const QString& firedItem, const ScheduleTime& firedEnd,
                               int firedLead) {
    const auto [from, to] = *m_catchUpGap;
    m_catchUpGap.reset();
    if (!m_duePoints)
        return;
    for (const AlarmPointDue& point : m_duePoints(from, to)) {
        if (point.item != firedItem || point.itemEnd != firedEnd || point.leadMinutes != firedLead)
            m_missed.append(point);
    }
    std::stable_sort(m_missed.begin(), m_missed.end(),
                     [](const AlarmPointDue& a, const AlarmPointDue& b) { return a.due < b.due; });
    // Until a summary takes them, only the newest are kept.
    if (m_missed.size() > kMaxMissed)
        m_missed.remove(0, m_missed.size() - kMaxMissed);
}

// A snooze that came due while the clock jumped ahead (a sleep) is a missed alarm: it is
// told in the summary rather than rung beside the catch-up's one ring.
void AlarmEngine::missSnoozeDueBy(const QDateTime& now) {
    if (!m_snooze || m_snooze->first > now || !m_config)
        return;
    const LastAlarm& snoozed = m_snooze->second;
    m_missed.append(AlarmPointDue{snoozed.item.name(),
                                  ScheduleTime::fromTime(snoozed.itemEnd.time()),
                                  m_config->leadMinutes(snoozed.point), m_snooze->first});
    m_snooze.reset();
}

void AlarmEngine::applyAlarmTypes() {
    if (m_config && (m_config->alarmTypes() & 0xFFFF) != 0) {
        m_active = true;
        m_rearmPending = true;
    } else {
        m_active = false;
    }
}

bool AlarmEngine::endPassed(const ScheduleTime& previous, const ScheduleTime& now) const {
    const int end = secondOfDay(m_itemCopy.end());
    const int last = secondOfDay(previous);
    const int toEnd = secondsForward(last, end);
    return toEnd != 0 && toEnd <= secondsForward(last, secondOfDay(now));
}

bool AlarmEngine::endStillAhead(const ScheduleTime& now) const {
    return secondsForward(secondOfDay(now), secondOfDay(m_itemCopy.end())) != 0 &&
           secondsForward(secondOfDay(now), secondOfDay(m_itemCopy.end())) < kJumpSeconds;
}

ScheduleTime AlarmEngine::remainingAt(const ScheduleTime& now) const {
    const ScheduleTime remaining = m_itemEnd - ScheduleTime(now.hour(), now.minute(), 0);
    if (remaining.hour() >= 24)
        return ScheduleTime(quint8(remaining.hour() % 24), remaining.minute(), 0);
    return remaining;
}

int AlarmEngine::evaluate(const ScheduleTime& now) {
    m_remaining = remainingAt(now);
    const int remainingSeconds = m_remaining.totalSeconds();
    for (qsizetype k = 0; k < m_checkOrder.size(); ++k) {
        const int point = m_checkOrder[k];
        const int lead = m_armedLead[point];
        if (lead < 0 || lead * 60 < remainingSeconds)
            continue;
        // A late check fires only the nearest point; the larger leads are dropped with it.
        m_firedLead = lead;
        QList<int> disarmed;
        for (qsizetype j = k; j < m_checkOrder.size(); ++j) {
            disarmed.append(m_armedLead[m_checkOrder[j]]);
            m_armedLead[m_checkOrder[j]] = -1;
        }
        rememberFired(disarmed);
        return point;
    }
    return -1;
}

bool AlarmEngine::evaluateAndAlarm(const ScheduleTime& now) {
    const int point = evaluate(now);
    if (point < 0)
        return false;
    const bool atEnd = m_firedLead == 0;
    const ScheduleFrame* next = m_nextItemProvider ? m_nextItemProvider(atEnd) : nullptr;
    const std::optional<ScheduleFrame> nextItem =
        next ? std::optional<ScheduleFrame>(*next) : std::nullopt;
    if (!m_config)
        return true;
    m_lastAlarm = LastAlarm{
        point, m_itemCopy, m_lastCheckAt.addSecs(qint64(m_remaining.totalSeconds()) - now.second()),
        nextItem};
    // The pop-up first: starting a sound stream takes the thread tens of milliseconds, and
    // the pop-up should be on screen on its second.
    if (m_config->alarmTypes() & AlarmSettings::PopupAlarm)
        showPopup(nextItem);
    if (m_config->alarmTypes() & AlarmSettings::SoundAlarm)
        soundAlarm(point);
    // An item ending at seconds other than 0 gets its end alarm at the start of that minute
    // while it still runs; the engine moves on once its end has really passed (endPassed).
    if (atEnd && !(nextItem && *nextItem == m_itemCopy && endStillAhead(now)))
        watch(next);
    return true;
}

void AlarmEngine::stopSound() {
    m_ringUntil = QDateTime();
    silence();
}

void AlarmEngine::silence() {
    if (m_sound)
        m_sound->stop();
}

void AlarmEngine::snooze() {
    if (!m_lastAlarm || !m_config || m_clock == nullptr)
        return;
    stopSound();
    // From the press, not the last check: between alarms the tick may wake once a minute.
    m_snooze = {m_clock->now().addSecs(qint64(m_config->snoozeMinutes()) * 60), *m_lastAlarm};
}

void AlarmEngine::followUp(const QDateTime& now) {
    if (!m_active) {
        m_snooze.reset();
        // Only a sound of the engine's own: the settings dialog reviews sounds meanwhile.
        if (m_ringUntil.isValid())
            stopSound();
        return;
    }
    if (m_ringUntil.isValid()) {
        if (now >= m_ringUntil)
            stopSound();
        else if (m_sound && !m_sound->isPlaying())
            playPointSound(m_ringingPoint);
    }
    if (m_snooze && now >= m_snooze->first) {
        m_lastAlarm = m_snooze->second;
        m_snooze.reset();
        raiseAgain(now);
    }
}

void AlarmEngine::raiseAgain(const QDateTime& now) {
    if (!m_config || !m_lastAlarm)
        return;
    if (m_config->alarmTypes() & AlarmSettings::SoundAlarm)
        soundAlarm(m_lastAlarm->point);
    if (!(m_config->alarmTypes() & AlarmSettings::PopupAlarm) || !m_windows)
        return;
    AlarmPopupContent content;
    // An item that has ended by now says so: no time is left.
    // Whole minutes left, as the side panel shows them: 4:05 left is 4 minutes.
    content.remainingMinutes = int(qMax<qint64>(0, now.secsTo(m_lastAlarm->itemEnd) / 60));
    content.currentItem = m_lastAlarm->item;
    content.nextItem = m_lastAlarm->nextItem;
    content.panelColor = m_popupColor;
    m_windows->showPopup(content, actions());
}

void AlarmEngine::soundAlarm(int point) {
    stopSound();
    if (!m_sound)
        return;
    if (!playPointSound(point) || !m_config->ringUntilStopped())
        return;
    m_ringingPoint = point;
    m_ringUntil = m_lastCheckAt.addSecs(qint64(AlarmSettings::RingLimitMinutes) * 60);
}

void AlarmEngine::prepareSoundAhead(const ScheduleTime& now) {
    if (!m_sound || !m_config || !(m_config->alarmTypes() & AlarmSettings::SoundAlarm))
        return;
    const int remainingSeconds = remainingAt(now).totalSeconds();
    const bool pointNear = std::any_of(m_checkOrder.begin(), m_checkOrder.end(), [&](int point) {
        const int lead = m_armedLead[point];
        return lead >= 0 && remainingSeconds - lead * 60 <= kPrepareAheadSeconds;
    });
    const bool snoozeNear =
        m_snooze && m_lastCheckAt.secsTo(m_snooze->first) <= kPrepareAheadSeconds;
    if (pointNear || snoozeNear)
        m_sound->prepare();
}

bool AlarmEngine::playPointSound(int point) {
    if (m_config->soundSource(point) == 1)
        return playFileSound(point);
    return m_sound->playBuiltIn(m_config->soundName(point), soundFailureHandler()) ==
           SoundOut::Result::Played;
}

bool AlarmEngine::playFileSound(int point) {
    const QString file = m_config->soundFile(point);
    if (file.isEmpty())
        return false;
    if (const int error = messageForSoundResult(m_sound->playFile(file, soundFailureHandler()))) {
        showError(error);
        return false;
    }
    return true;
}

AlarmActions AlarmEngine::actions() {
    return {[this] { stopSound(); }, [this] { snooze(); },
            m_config ? m_config->snoozeMinutes() : AlarmSettings::DefaultSnoozeMinutes};
}

// A sound that fails after it started is told as a file that cannot be played: the user
// must learn that the alarm was silent.
SoundOut::FailureHandler AlarmEngine::soundFailureHandler() {
    return [self = std::weak_ptr<AlarmEngine*>(m_self)](SoundOut::Result result) {
        if (const auto engine = self.lock()) {
            // A sound that cannot play is not repeated: it would only repeat the error.
            (*engine)->m_ringUntil = QDateTime();
            (*engine)->showError(messageForSoundResult(result));
        }
    };
}

void AlarmEngine::showError(int messageNumber) {
    if (m_windows)
        m_windows->showError(messageNumber);
}

void AlarmEngine::showPopup(const std::optional<ScheduleFrame>& nextItem) {
    if (!m_windows)
        return;
    AlarmPopupContent content;
    content.remainingMinutes = m_remaining.hour() * 60 + m_remaining.minute();
    content.currentItem = m_itemCopy;
    content.nextItem = nextItem;
    content.panelColor = m_popupColor;
    m_windows->showPopup(content, actions());
}
