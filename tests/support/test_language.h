// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interface_language.h"

#include <QCoreApplication>
#include <QEvent>

// Gives a test a defined interface language: installs its translations (Qt's too) and lets
// the open windows retitle themselves before the test looks at them. Tests without a Qt
// application get a core one, which translators need.
inline void useLanguage(int language) {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    setUiLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
