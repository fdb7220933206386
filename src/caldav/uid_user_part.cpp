// SPDX-License-Identifier: GPL-3.0-or-later
#include "uid_user_part.h"

#include "event_uid.h"

#include <QSettings>

// Returns the part stored in the settings file; when it is missing or empty, a new one is made and
// written out before returning.
QString uidUserPart(const QString& settingsFile) {
    const QString key = QStringLiteral("uidPart");
    QSettings settings(settingsFile, QSettings::IniFormat);
    QString part = settings.value(key).toString();
    if (part.isEmpty()) {
        part = event_uid::newUserPart();
        settings.setValue(key, part);
        settings.sync();
    }
    return part;
}
