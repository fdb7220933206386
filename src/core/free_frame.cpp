#include "free_frame.h"

#include "display_language.h"

QString freeFrameName(int language) {
    return effectiveLanguage(language) == kLanguageEnglish ? QStringLiteral("Free")
                                                           : QStringLiteral("自由");
}

JScheduleFrame freeFrame(int language) {
    JScheduleFrame frame;
    frame.setDuration(JSchTime(24, 0, 0));
    frame.setName(freeFrameName(language));
    return frame;
}
