// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QtGlobal>

// The skin-mode state kept between runs, 12 bytes in the environment file.
struct SkinStateBlock {
    static constexpr int Size = 12;

    bool skinMode = false;
    bool stayOnTop = false;
    quint8 skinSize = 0;     // 0 ORG, 1 L, 2 M1, 3 M2, 4 S
    quint8 transparency = 0; // 0..5
    qint32 top = 0;
    qint32 left = 0;

    bool operator==(const SkinStateBlock&) const = default;
};

// The main window's settings that travel through the environment file (besides the
// alarm and week settings, which the file reads into their own objects).
struct EnvironmentSettings {
    quint8 language = 0;
    bool clock24H = false;
    bool clockSeconds = false;
    bool timeMarkOn = false;
    bool oneHourScale = false;
    bool startWithLastView = false;
    quint8 lastViewType = 0; // 0 list, 1 pie, 2 timeline, 3 count, 4 week schedule count
    SkinStateBlock skinState;
    QStringList recentFiles; // newest first

    bool operator==(const EnvironmentSettings&) const = default;
};
