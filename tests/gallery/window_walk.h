// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Opens every window, view and menu of the program in the interface language `language`,
// on a day whose items are named in that language, and hands each to `visit` while it is
// shown. `name` is a file-name-like label ("03-timeline-view"). Answers the windows that
// did not come up.
using WindowVisit = std::function<void(const QString& name, QWidget* window)>;
QStringList walkEveryWindow(int language, const WindowVisit& visit);
