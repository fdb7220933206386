#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The item names offered when editing, with their colours (0x00BBGGRR).
struct DefaultItemName {
    const char16_t* japanese;
    const char16_t* english;
    quint32 color;

    QString name(int language) const;
};

extern const std::array<DefaultItemName, 11> DefaultItemNames;
