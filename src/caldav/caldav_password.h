// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// Where the password of a CalDAV user comes from: TDMK_CALDAV_PASSWORD, else the
// desktop's secret store (the entry Tidemark keeps for that calendar and user).
namespace caldav_password {

// The key under which the secret store keeps the password of `user` at `calendar`.
QString storeKey(const QUrl& calendar, const QString& user);

// Empty when there is none.
QString find(const QUrl& calendar, const QString& user);

// Keeps `password` in the secret store; false with the store's `error` when it cannot.
bool store(const QUrl& calendar, const QString& user, const QString& password, QString& error);

} // namespace caldav_password
