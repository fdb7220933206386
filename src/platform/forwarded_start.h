// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a later start hands the running program: the file to open and the desktop's
// activation token, with which a Wayland window may raise itself (xdg-activation). Either
// may be empty.
struct ForwardedStart {
    QString file;
    QString activationToken;
    bool operator==(const ForwardedStart&) const = default;
};

// One line of text: the path, then the token after a NUL, which no path holds; without a
// token the bare path, as every earlier version sent it.
QString encodeForwardedStart(const ForwardedStart& start);
ForwardedStart decodeForwardedStart(const QString& message);
