#include "free_frame.h"

#include "display_language.h"

QString freeFrameName(int language) {
    return effectiveLanguage(language) == kLanguageEnglish ? QStringLiteral("Free")
                                                           : QStringLiteral("自由");
}

ScheduleFrame freeFrame(int language) {
    ScheduleFrame frame;
    frame.setDuration(ScheduleTime(24, 0, 0));
    frame.setName(freeFrameName(language));
    return frame;
}
