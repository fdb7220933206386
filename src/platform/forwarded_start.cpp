// SPDX-License-Identifier: GPL-3.0-or-later
#include "forwarded_start.h"

namespace {

// Packs a file path and an activation token into one string and splits it again at the first NUL.
constexpr QChar kSeparator = QChar(u'\0');

} // namespace

QString encodeForwardedStart(const ForwardedStart& start) {
    if (start.activationToken.isEmpty())
        return start.file;
    return start.file + kSeparator + start.activationToken;
}

ForwardedStart decodeForwardedStart(const QString& message) {
    const qsizetype separator = message.indexOf(kSeparator);
    // Without a NUL the whole message is the path.
    if (separator < 0)
        return {message, QString()};
    return {message.left(separator), message.mid(separator + 1)};
}
