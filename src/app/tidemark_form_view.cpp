// View selection and the display options.

#include "tidemark_form.h"

void TTidemarkForm::selectView(int type) {
    viewType = type;
    clockTick();
}

bool TTidemarkForm::hasListView() const {
    return false;
}

JDayPlan* TTidemarkForm::listWorkPlan() {
    return nullptr;
}

void TTidemarkForm::offerPlanToItemPool() {}

void TTidemarkForm::setClock24H(bool value, QObject*) {
    clock24H = value;
}

void TTidemarkForm::setClockSeconds(bool value, QObject*) {
    clockSeconds = value;
}

void TTidemarkForm::setOneHourScale(bool value) {
    oneHourScale = value;
}

void TTidemarkForm::setTimeMarkOn(bool value) {
    timeMarkOn = value;
}

void TTidemarkForm::setStartWithLastView(bool value) {
    startWithLastView = value;
}

void TTidemarkForm::fillItemPool() {}

void TTidemarkForm::setTimeColumnsMode(int mode) {
    timeColumnsMode = mode;
}

void TTidemarkForm::restoreLastView() {}
