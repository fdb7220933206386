// SPDX-License-Identifier: GPL-3.0-or-later
#include "default_item_names.h"

#include <QCoreApplication>

// Pairs each offered item name with its colour and translates a name only when it is asked for, so
// the table holds English source text and follows a later language switch. The context string
// passed to translate must equal the one in the table's markers, otherwise the lookup finds
// nothing and the English text comes back.
QString DefaultItemName::name() const {
    return QCoreApplication::translate("DefaultItemNames", source);
}

// Entry 0 also supplies the free frame's name, so it has to stay first.
const std::array<DefaultItemName, 11> DefaultItemNames{{
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Free"), 0xFFFFFF},      // white
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Waking Up"), 0xFFFFFF}, // white
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Sleep"), 0xC0C0C0},     // silver
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Breakfast"), 0x00FF00}, // lime
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Lunch"), 0x00FF00},     // lime
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Dinner"), 0x00FF00},    // lime
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Break"), 0xFFFF00},     // aqua
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Walking"), 0xC0DCC0},   // money green
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Exercise"), 0xFF00FF},  // fuchsia
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Study"), 0x008000},     // green
    {QT_TRANSLATE_NOOP("DefaultItemNames", "Work"), 0xFF0000},      // blue
}};
