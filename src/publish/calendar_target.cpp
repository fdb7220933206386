// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_target.h"

#include "caldav_client.h"
#include "caldav_password.h"
#include "caldav_trust.h"

#include <QCoreApplication>

namespace calendar_target {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("CalDavCalendarPublisher", text);
}

} // namespace

// When the parsed address holds no password the text goes back exactly as typed, not rewritten by
// QUrl. Otherwise only the password is cut; a user name in the address stays.
QString addressToRemember(const QString& typed) {
    const QUrl url(typed, QUrl::StrictMode);
    return url.password().isEmpty() ? typed : url.toString(QUrl::RemovePassword);
}

// The first problem found is returned as text for the user. `target` is filled in along the way,
// so it is ready only after an empty answer.
QString complete(caldav_publish::Target& target, const QString& certificateFile) {
    QString problem = CalDavClient(target.url, target.user, target.password).refusal();
    if (!problem.isEmpty())
        return problem;
    if (!certificateFile.isEmpty()) {
        const std::optional<QList<QSslCertificate>> certificates =
            caldav_trust::certificatesOfFile(certificateFile, problem);
        if (!certificates)
            return problem;
        target.trustedCertificates = *certificates;
    }
    // Comes before the secret store is touched, so such an address neither looks up nor stores a
    // password.
    if (!target.url.password().isEmpty())
        return tr("Put the password in the password field, not in the address.");
    if (target.user.isEmpty())
        return {};
    // An empty field means the stored password; a typed one is stored for later use.
    if (target.password.isEmpty())
        target.password = caldav_password::find(target.url, target.user);
    else if (QString error;
             !caldav_password::store(target.url, target.user, target.password, error))
        return tr("The password cannot be kept in the secret store: %1").arg(error);
    if (target.password.isEmpty())
        return tr("Give the password: the secret store holds none for this user.");
    return {};
}

} // namespace calendar_target
