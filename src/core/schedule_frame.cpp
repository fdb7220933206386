// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_frame.h"

namespace {

// Cuts to at most `limit` UTF-16 units without leaving half of a surrogate pair behind.
QString limited(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    qsizetype length = limit;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace

void ScheduleFrame::setName(const QString& name) {
    m_name = limited(name, kMaxNameLength);
}

void ScheduleFrame::setMemo(const QString& memo) {
    m_memo = limited(memo, kMaxMemoLength);
}
