// SPDX-License-Identifier: GPL-3.0-or-later
#include "event_uid.h"

#include <QRandomGenerator>
#include <QUuid>

namespace event_uid {

namespace {

// Builds event UIDs and recognises them again by shape alone. uidOf joins a date prefix, a
// name-based UUID and an ending that may hold the user part; isUidOfDay compares only prefix,
// ending and length, so it needs no schedule and also accepts the UID of a frame since removed.
const QLatin1String suffix("@tidemark");
constexpr qsizetype uuidLength = 36;

QString prefixOf(QDate date) {
    return date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-');
}

QString userSuffixOf(const QString& userPart) {
    return userPart.isEmpty() ? QString(suffix) : QLatin1Char('.') + userPart + suffix;
}

// The exact size matters: another user's UID also ends in the bare suffix but is longer than 9 +
// 36 + 9 = 54.
bool hasForm(const QString& uid, const QString& prefix, const QString& end) {
    return uid.startsWith(prefix) && uid.endsWith(end) &&
           uid.size() == prefix.size() + uuidLength + end.size();
}

} // namespace

QString uidOf(const DaySchedule& day, QDate date, qsizetype index, const QString& userPart) {
    const QString& item = day.frames[index].item;
    // With items Work, Lunch, Work, index 2 gets occurrence 1; removing the first Work makes it 0
    // and changes its UID.
    qsizetype occurrence = 0;
    for (qsizetype i = 0; i < index; ++i)
        if (day.frames[i].item == item)
            ++occurrence;
    QString key = date.toString(Qt::ISODate) + QLatin1Char('/') + QString::number(occurrence) +
                  QLatin1Char('/') + item;
    if (!userPart.isEmpty())
        key += QLatin1Char('/') + userPart;
    return prefixOf(date) + QUuid::createUuidV5(QUuid(), key).toString(QUuid::WithoutBraces) +
           userSuffixOf(userPart);
}

bool isUidOfDay(const QString& uid, QDate date, const QString& userPart) {
    const QString prefix = prefixOf(date);
    return hasForm(uid, prefix, suffix) ||
           (!userPart.isEmpty() && hasForm(uid, prefix, userSuffixOf(userPart)));
}

QString newUserPart() {
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                    QLatin1Char('0'));
}

} // namespace event_uid
