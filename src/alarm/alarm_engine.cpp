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

int secondOfDay(const ScheduleTime& time) {
    return time.clockForm().totalSeconds();
}

// Seconds from one time of day forward to another, 0 .. one day - 1.
int secondsForward(int from, int to) {
    return ((to - from) % kDaySeconds + kDaySeconds) % kDaySeconds;
}

bool clockJumped(const ScheduleTime& previous, const ScheduleTime& now) {
    const int forward = secondsForward(secondOfDay(previous), secondOfDay(now));
    return forward > kJumpSeconds && forward < kDaySeconds - kJumpSeconds;
}

} // namespace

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
    rearming_ = false;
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

void AlarmEngine::check(const ScheduleTime& now) {
    if (checkedOnce_ && now == lastCheck_)
        return;
    const ScheduleTime previous = lastCheck_;
    const bool first = !checkedOnce_;
    lastCheck_ = now;
    checkedOnce_ = true;
    if (!active_ || rearming_ || rearmPending_)
        return;
    // After a jump the watched item says nothing about now: do not evaluate it.
    if (!first && clockJumped(previous, now)) {
        rearmPending_ = true;
        return;
    }
    if (evaluateAndAlarm(now))
        return;
    // The item ended without an end alarm, or none is watched: follow the running one.
    if (!itemCopy_.isUsed() || (!first && endPassed(previous, now)))
        rearmPending_ = true;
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

int AlarmEngine::evaluate(const ScheduleTime& now) {
    remaining_ = itemEnd_ - ScheduleTime(now.hour(), now.minute(), 0);
    if (remaining_.hour() >= 24)
        remaining_ = ScheduleTime(quint8(remaining_.hour() % 24), remaining_.minute(), 0);
    const int remainingSeconds = remaining_.totalSeconds();
    for (qsizetype k = 0; k < checkOrder_.size(); ++k) {
        const int point = checkOrder_[k];
        const int lead = armedLead_[point];
        if (lead < 0 || lead * 60 < remainingSeconds)
            continue;
        // A late check fires only the nearest point; the larger leads are dropped with it.
        firedLead_ = lead;
        for (qsizetype j = k; j < checkOrder_.size(); ++j)
            armedLead_[checkOrder_[j]] = -1;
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
    if (config_->alarmTypes() & AlarmSettings::SoundAlarm)
        soundAlarm(point);
    if (config_->alarmTypes() & AlarmSettings::PopupAlarm)
        showPopup(nextItem);
    // An item ending at seconds other than 0 gets its end alarm at the start of that minute
    // while it still runs; the engine moves on once its end has really passed (endPassed).
    if (atEnd && !(nextItem && *nextItem == itemCopy_ && endStillAhead(now)))
        watch(next);
    return true;
}

void AlarmEngine::stopSound() {
    if (sound_)
        sound_->stop();
}

void AlarmEngine::soundAlarm(int point) {
    stopSound();
    if (!sound_)
        return;
    if (config_->soundSource(point) == 1)
        playFileSound(point);
    else
        sound_->playBuiltIn(config_->soundName(point));
}

void AlarmEngine::playFileSound(int point) {
    const QString file = config_->soundFile(point);
    if (file.isEmpty())
        return;
    if (const int error = messageForSoundResult(sound_->playFile(file)))
        showError(error);
}

void AlarmEngine::showError(int messageNumber) {
    if (windows_)
        windows_->showError(messageNumber, language_);
}

void AlarmEngine::showPopup(const std::optional<ScheduleFrame>& nextItem) {
    if (!windows_)
        return;
    AlarmPopupContent content;
    content.language = language_;
    content.remainingMinutes = remaining_.hour() * 60 + remaining_.minute();
    content.currentItem = itemCopy_;
    content.nextItem = nextItem;
    content.panelColor = popupColor_;
    windows_->showPopup(content, [this] { stopSound(); });
}
