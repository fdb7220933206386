// Week schedule files: the weekday panel and opening a week's day.

#include "message_catalogue.h"
#include "tidemark_form.h"

bool TTidemarkForm::openWeekFile(const QString& path, bool) {
    showFileError(kMsgDamagedFile, path);
    return false;
}

void TTidemarkForm::markOpenWeekday(int weekday) {
    openedWeekday = weekday;
}

void TTidemarkForm::setWeeklyMode(bool on) {
    weeklyMode = on;
}

void TTidemarkForm::applyWeekSettings() {}

void TTidemarkForm::setupWeekPanel() {}
