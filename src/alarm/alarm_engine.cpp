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

AlarmEngine::AlarmEngine() : self_(std::make_shared<AlarmEngine*>(this)) {}

void AlarmEngine::setConfig(const AlarmSettings* config) {
    config_ = config;
    rearm();
}

void AlarmEngine::watch(const ScheduleFrame* item) {
    itemCopy_ = item ? *item : ScheduleFrame();
    rearmPending_ = false;
    rearm();
}

void AlarmEngine::rearm() {
    rearming_ = true;
    if (config_)
        pointCount_ = config_->pointCount();
    itemEnd_ = itemCopy_.end();
    itemEnd_.setSecond(0);
    armPoints();
    keepFiredPointsFired();
    rearming_ = false;
    awaitsCheck_ = !checkOrder_.isEmpty();
}

void AlarmEngine::armPoints() {
    if (armedLead_.size() != pointCount_)
        armedLead_ = QList<int>(pointCount_, -1);
    // Every point starts disarmed, so the leads of the previous item never carry over to an
    // item that gets no points (or to no item at all).
    armedLead_.fill(-1);
    checkOrder_.clear();
    if (pointCount_ == 0 || !itemCopy_.isUsed() || !config_)
        return;
    const int durationSeconds = itemCopy_.duration().totalSeconds();
    for (int i = 0; i < pointCount_; ++i) {
        const int lead = config_->leadMinutes(i);
        if (lead >= 0 && config_->isPointEnabled(i) && lead * 60 < durationSeconds) {
            armedLead_[i] = lead;
            checkOrder_.append(i);
        }
    }
    std::stable_sort(checkOrder_.begin(), checkOrder_.end(),
                     [this](int a, int b) { return armedLead_[a] < armedLead_[b]; });
}

void AlarmEngine::keepFiredPointsFired() {
    const FiredPoints* fired = firedForWatchedOccurrence();
    if (!fired)
        return;
    for (qsizetype k = checkOrder_.size() - 1; k >= 0; --k) {
        const int point = checkOrder_[k];
        if (fired->leads.contains(armedLead_[point])) {
            armedLead_[point] = -1;
            checkOrder_.remove(k);
        }
    }
}

void AlarmEngine::rememberFired(const QList<int>& leads) {
    const qint64 dayAgo = lastCheckAt_.toSecsSinceEpoch() / 60 - kDaySeconds / 60;
    fired_.removeIf([dayAgo](const FiredPoints& fired) { return fired.endMinute < dayAgo; });
    FiredPoints* fired = firedForWatchedOccurrence();
    if (!fired) {
        fired = &fired_.emplaceBack(FiredPoints{
            itemCopy_.name(), itemCopy_.start(), itemCopy_.duration(), occurrenceEndMinute(), {}});
    }
    fired->leads.append(leads);
}

AlarmEngine::FiredPoints* AlarmEngine::firedForWatchedOccurrence() {
    const auto found = std::find_if(fired_.begin(), fired_.end(), [this](const FiredPoints& fired) {
        return isFiredOccurrence(fired);
    });
    return found == fired_.end() ? nullptr : &*found;
}

bool AlarmEngine::isFiredOccurrence(const FiredPoints& fired) const {
    return lastCheckAt_.isValid() && itemCopy_.isUsed() && fired.name == itemCopy_.name() &&
           fired.start == itemCopy_.start() && fired.duration == itemCopy_.duration() &&
           fired.endMinute == occurrenceEndMinute();
}

qint64 AlarmEngine::occurrenceEndMinute() const {
    const qint64 nowMinute = lastCheckAt_.toSecsSinceEpoch() / 60;
    return nowMinute + remainingAt(lastCheck_).totalSeconds() / 60;
}

void AlarmEngine::check(const QDateTime& now) {
    const ScheduleTime time = ScheduleTime::fromTime(now.time());
    const bool first = !lastCheckAt_.isValid();
    if (!first && time == lastCheck_ && lastCheckAt_.secsTo(now) == 0)
        return;
    const ScheduleTime previous = lastCheck_;
    const QDateTime previousAt = lastCheckAt_;
    lastCheck_ = time;
    lastCheckAt_ = now;
    const bool jumped = !first && clockJumped(previous, time, previousAt.secsTo(now));
    if (jumped && previousAt < now)
        missSnoozeDueBy(now);
    followUp(now);
    if (!active_ || rearming_ || rearmPending_)
        return;
    // After a jump the watched item says nothing about now: do not evaluate it.
    if (jumped) {
        rearmPending_ = true;
        // A second jump before the catch-up widens the gap.
        if (previousAt < now)
            catchUpGap_ = {catchUpGap_ ? catchUpGap_->first : previousAt, now};
        return;
    }
    awaitsCheck_ = false;
    if (evaluateCatchingUp(time))
        return;
    // The item ended without an end alarm, or none is watched: follow the running one.
    if (!itemCopy_.isUsed() || (!first && endPassed(previous, time)))
        rearmPending_ = true;
}

void AlarmEngine::catchUp() {
    if (catchUpGap_ && active_ && !rearmPending_ && !rearming_)
        evaluateCatchingUp(lastCheck_);
}

bool AlarmEngine::evaluateCatchingUp(const ScheduleTime& now) {
    const QString watchedName = itemCopy_.name();
    const ScheduleTime watchedEnd = itemEnd_.clockForm();
    const bool fired = evaluateAndAlarm(now);
    if (catchUpGap_)
        reportMissed(watchedName, watchedEnd, fired ? firedLead_ : -1);
    return fired;
}

// The check after a jump forward has rung for the running item, or not: every other point
// that fell due in the gap was skipped.
void AlarmEngine::reportMissed(const QString& firedItem, const ScheduleTime& firedEnd,
                               int firedLead) {
    const auto [from, to] = *catchUpGap_;
    catchUpGap_.reset();
    if (!duePoints_)
        return;
    for (const AlarmPointDue& point : duePoints_(from, to)) {
        if (point.item != firedItem || point.itemEnd != firedEnd || point.leadMinutes != firedLead)
            missed_.append(point);
    }
    std::stable_sort(missed_.begin(), missed_.end(),
                     [](const AlarmPointDue& a, const AlarmPointDue& b) { return a.due < b.due; });
    // Until a summary takes them, only the newest are kept.
    if (missed_.size() > kMaxMissed)
        missed_.remove(0, missed_.size() - kMaxMissed);
}

// A snooze that came due while the clock jumped ahead (a sleep) is a missed alarm: it is
// told in the summary rather than rung beside the catch-up's one ring.
void AlarmEngine::missSnoozeDueBy(const QDateTime& now) {
    if (!snooze_ || snooze_->first > now || !config_)
        return;
    const LastAlarm& snoozed = snooze_->second;
    missed_.append(AlarmPointDue{snoozed.item.name(),
                                 ScheduleTime::fromTime(snoozed.itemEnd.time()),
                                 config_->leadMinutes(snoozed.point), snooze_->first});
    snooze_.reset();
}

void AlarmEngine::applyAlarmTypes() {
    if (config_ && (config_->alarmTypes() & 0xFFFF) != 0) {
        active_ = true;
        rearmPending_ = true;
    } else {
        active_ = false;
    }
}

bool AlarmEngine::endPassed(const ScheduleTime& previous, const ScheduleTime& now) const {
    const int end = secondOfDay(itemCopy_.end());
    const int last = secondOfDay(previous);
    const int toEnd = secondsForward(last, end);
    return toEnd != 0 && toEnd <= secondsForward(last, secondOfDay(now));
}

bool AlarmEngine::endStillAhead(const ScheduleTime& now) const {
    return secondsForward(secondOfDay(now), secondOfDay(itemCopy_.end())) != 0 &&
           secondsForward(secondOfDay(now), secondOfDay(itemCopy_.end())) < kJumpSeconds;
}

ScheduleTime AlarmEngine::remainingAt(const ScheduleTime& now) const {
    const ScheduleTime remaining = itemEnd_ - ScheduleTime(now.hour(), now.minute(), 0);
    if (remaining.hour() >= 24)
        return ScheduleTime(quint8(remaining.hour() % 24), remaining.minute(), 0);
    return remaining;
}

int AlarmEngine::evaluate(const ScheduleTime& now) {
    remaining_ = remainingAt(now);
    const int remainingSeconds = remaining_.totalSeconds();
    for (qsizetype k = 0; k < checkOrder_.size(); ++k) {
        const int point = checkOrder_[k];
        const int lead = armedLead_[point];
        if (lead < 0 || lead * 60 < remainingSeconds)
            continue;
        // A late check fires only the nearest point; the larger leads are dropped with it.
        firedLead_ = lead;
        QList<int> disarmed;
        for (qsizetype j = k; j < checkOrder_.size(); ++j) {
            disarmed.append(armedLead_[checkOrder_[j]]);
            armedLead_[checkOrder_[j]] = -1;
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
    const bool atEnd = firedLead_ == 0;
    const ScheduleFrame* next = nextItemProvider_ ? nextItemProvider_(atEnd) : nullptr;
    const std::optional<ScheduleFrame> nextItem =
        next ? std::optional<ScheduleFrame>(*next) : std::nullopt;
    if (!config_)
        return true;
    lastAlarm_ =
        LastAlarm{point, itemCopy_,
                  lastCheckAt_.addSecs(qint64(remaining_.totalSeconds()) - now.second()), nextItem};
    // The pop-up first: starting a sound stream takes the thread tens of milliseconds, and
    // the pop-up should be on screen on its second.
    if (config_->alarmTypes() & AlarmSettings::PopupAlarm)
        showPopup(nextItem);
    if (config_->alarmTypes() & AlarmSettings::SoundAlarm)
        soundAlarm(point);
    // An item ending at seconds other than 0 gets its end alarm at the start of that minute
    // while it still runs; the engine moves on once its end has really passed (endPassed).
    if (atEnd && !(nextItem && *nextItem == itemCopy_ && endStillAhead(now)))
        watch(next);
    return true;
}

void AlarmEngine::stopSound() {
    ringUntil_ = QDateTime();
    silence();
}

void AlarmEngine::silence() {
    if (sound_)
        sound_->stop();
}

void AlarmEngine::snooze() {
    if (!lastAlarm_ || !config_ || m_clock == nullptr)
        return;
    stopSound();
    // From the press, not the last check: between alarms the tick may wake once a minute.
    snooze_ = {m_clock->now().addSecs(qint64(config_->snoozeMinutes()) * 60), *lastAlarm_};
}

void AlarmEngine::followUp(const QDateTime& now) {
    if (!active_) {
        snooze_.reset();
        // Only a sound of the engine's own: the settings dialog reviews sounds meanwhile.
        if (ringUntil_.isValid())
            stopSound();
        return;
    }
    if (ringUntil_.isValid()) {
        if (now >= ringUntil_)
            stopSound();
        else if (sound_ && !sound_->isPlaying())
            playPointSound(ringingPoint_);
    }
    if (snooze_ && now >= snooze_->first) {
        lastAlarm_ = snooze_->second;
        snooze_.reset();
        raiseAgain(now);
    }
}

void AlarmEngine::raiseAgain(const QDateTime& now) {
    if (!config_ || !lastAlarm_)
        return;
    if (config_->alarmTypes() & AlarmSettings::SoundAlarm)
        soundAlarm(lastAlarm_->point);
    if (!(config_->alarmTypes() & AlarmSettings::PopupAlarm) || !windows_)
        return;
    AlarmPopupContent content;
    // An item that has ended by now says so: no time is left.
    // Whole minutes left, as the side panel shows them: 4:05 left is 4 minutes.
    content.remainingMinutes = int(qMax<qint64>(0, now.secsTo(lastAlarm_->itemEnd) / 60));
    content.currentItem = lastAlarm_->item;
    content.nextItem = lastAlarm_->nextItem;
    content.panelColor = popupColor_;
    windows_->showPopup(content, actions());
}

void AlarmEngine::soundAlarm(int point) {
    stopSound();
    if (!sound_)
        return;
    if (!playPointSound(point) || !config_->ringUntilStopped())
        return;
    ringingPoint_ = point;
    ringUntil_ = lastCheckAt_.addSecs(qint64(AlarmSettings::RingLimitMinutes) * 60);
}

bool AlarmEngine::playPointSound(int point) {
    if (config_->soundSource(point) == 1)
        return playFileSound(point);
    return sound_->playBuiltIn(config_->soundName(point), soundFailureHandler()) ==
           SoundOut::Result::Played;
}

bool AlarmEngine::playFileSound(int point) {
    const QString file = config_->soundFile(point);
    if (file.isEmpty())
        return false;
    if (const int error = messageForSoundResult(sound_->playFile(file, soundFailureHandler()))) {
        showError(error);
        return false;
    }
    return true;
}

AlarmActions AlarmEngine::actions() {
    return {[this] { stopSound(); }, [this] { snooze(); },
            config_ ? config_->snoozeMinutes() : AlarmSettings::DefaultSnoozeMinutes};
}

// A sound that fails after it started is told as a file that cannot be played: the user
// must learn that the alarm was silent.
SoundOut::FailureHandler AlarmEngine::soundFailureHandler() {
    return [self = std::weak_ptr<AlarmEngine*>(self_)](SoundOut::Result result) {
        if (const auto engine = self.lock()) {
            // A sound that cannot play is not repeated: it would only repeat the error.
            (*engine)->ringUntil_ = QDateTime();
            (*engine)->showError(messageForSoundResult(result));
        }
    };
}

void AlarmEngine::showError(int messageNumber) {
    if (windows_)
        windows_->showError(messageNumber);
}

void AlarmEngine::showPopup(const std::optional<ScheduleFrame>& nextItem) {
    if (!windows_)
        return;
    AlarmPopupContent content;
    content.remainingMinutes = remaining_.hour() * 60 + remaining_.minute();
    content.currentItem = itemCopy_;
    content.nextItem = nextItem;
    content.panelColor = popupColor_;
    windows_->showPopup(content, actions());
}
