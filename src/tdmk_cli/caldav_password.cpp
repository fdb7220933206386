/*
 * Forms a text key from a user and a calendar address, and answers a password from the environment
 * variable TDMK_CALDAV_PASSWORD, whichever calendar or user is asked for.
 */
#include "caldav_password.h"

namespace caldav_password {

QString storeKey(const QUrl& calendar, const QString& user) {
    return user + QLatin1Char('@') +
           calendar.toString(QUrl::RemoveUserInfo | QUrl::StripTrailingSlash);
}

QString find(const QUrl& calendar, const QString& user) {
    Q_UNUSED(calendar);
    Q_UNUSED(user);
    return qEnvironmentVariable("TDMK_CALDAV_PASSWORD");
}

} // namespace caldav_password
