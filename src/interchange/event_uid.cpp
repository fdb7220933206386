// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_uid.h"

#include <QUuid>

namespace event_uid {

namespace {

const QLatin1String suffix("@tidemark");

QString prefixOf(QDate date) {
    return date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-');
}

} // namespace

QString uidOf(const DaySchedule& day, QDate date, qsizetype index) {
    const QString& item = day.frames[index].item;
    qsizetype occurrence = 0;
    for (qsizetype i = 0; i < index; ++i)
        if (day.frames[i].item == item)
            ++occurrence;
    const QString key = date.toString(Qt::ISODate) + QLatin1Char('/') +
                        QString::number(occurrence) + QLatin1Char('/') + item;
    return prefixOf(date) + QUuid::createUuidV5(QUuid(), key).toString(QUuid::WithoutBraces) +
           suffix;
}

bool isUidOfDay(const QString& uid, QDate date) {
    const QString prefix = prefixOf(date);
    // The prefix, a UUID of 36 characters and the suffix.
    return uid.startsWith(prefix) && uid.endsWith(suffix) &&
           uid.size() == prefix.size() + 36 + suffix.size();
}

} // namespace event_uid
