// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

// Runs `work` on a thread of its own while a progress dialog over `parent` (its title and
// `label`) offers Cancel, so that a slow server neither freezes the window, its clock and
// its alarms, nor holds the user; returns when the work is done. Cancel sets the flag the
// work is given.
void runWithProgress(const std::function<void(const std::atomic_bool* cancelled)>& work,
                     const QString& title, const QString& label, QWidget* parent);
