// The Alarm menu and the alarm engine's place in the window.

#include "tidemark_form.h"

void TTidemarkForm::applyAlarmSettings() {}

void TTidemarkForm::placeAlarmStopButton() {}
