// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the widget tests: they run in the Japanese interface unless a test switches
// the language itself, so their texts are defined whatever the machine's locale.
#include "test_language.h"

#include <QCoreApplication>

namespace {

void startInJapanese() {
    useLanguage(kLanguageJapanese);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startInJapanese)
