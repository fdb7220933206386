// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_platform.h"

namespace display_platform {

namespace {

// Asks for xcb only when the session offers both a Wayland and an X display and the user named no
// platform. The scan ends at "--", so a -platform after it does not count.
bool platformGiven(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))
            return true;
    }
    return false;
}

} // namespace

QByteArray preferred(const QStringList& arguments, const QProcessEnvironment& environment) {
    // mid(1) drops the program's own name, and an empty QT_QPA_PLATFORM counts as not set.
    const bool chosen = !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() ||
                        platformGiven(arguments.mid(1));
    const bool waylandWithXwayland =
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() &&
        !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    return !chosen && waylandWithXwayland ? QByteArrayLiteral("xcb") : QByteArray();
}

} // namespace display_platform
