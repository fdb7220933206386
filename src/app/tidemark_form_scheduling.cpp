// Scheduling mode and the edit commands.

#include "tidemark_form.h"

void TTidemarkForm::leaveSchedulingMode() {
    schedulingMode = false;
}

void TTidemarkForm::discardEdits() {}

bool TTidemarkForm::commitForSave() {
    return false;
}
