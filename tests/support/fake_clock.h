// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock.h"

// Holds a moment that stands still until a test moves it: set() replaces it whole, setTime() keeps
// the date, and advanceSeconds() can cross midnight.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 16), QTime(9, 0)))
        : now_(std::move(start)) {}
    QDateTime now() const override { return now_; }
    void set(const QDateTime& value) { now_ = value; }
    void setTime(const QTime& time) { now_.setTime(time); }
    void advanceSeconds(qint64 seconds) { now_ = now_.addSecs(seconds); }

private:
    QDateTime now_;
};
