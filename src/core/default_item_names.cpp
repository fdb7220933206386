#include "default_item_names.h"

#include "display_language.h"

QString DefaultItemName::name(int language) const {
    return QString::fromUtf16(effectiveLanguage(language) == kLanguageEnglish ? english : japanese);
}

const std::array<DefaultItemName, 11> DefaultItemNames{{
    {u"自由", u"Free", 0xFFFFFF},      // white
    {u"起床", u"Waking Up", 0xFFFFFF}, // white
    {u"就寝", u"Sleep", 0xC0C0C0},     // silver
    {u"朝食", u"Breakfast", 0x00FF00}, // lime
    {u"昼食", u"Lunch", 0x00FF00},     // lime
    {u"夕食", u"Dinner", 0x00FF00},    // lime
    {u"休憩", u"Break", 0xFFFF00},     // aqua
    {u"散歩", u"Walking", 0xC0DCC0},   // money green
    {u"運動", u"Excercise", 0xFF00FF}, // fuchsia
    {u"勉強", u"Study", 0x008000},     // green
    {u"仕事", u"Work", 0xFF0000},      // blue
}};
