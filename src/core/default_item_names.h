// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The item names offered when editing, with their colours (0x00BBGGRR).
struct DefaultItemName {
    const char* source; // English
    quint32 color;

    // The name in the interface language.
    QString name() const;
};

extern const std::array<DefaultItemName, 11> DefaultItemNames;
