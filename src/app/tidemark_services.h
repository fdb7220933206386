// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <functional>

class Clock;
class ClockChangeWatcher;
class ColorPicker;
class ConflictChooser;
class DesktopNotifier;
class FileDialogs;
class PrintDialogs;
class Prompter;
class SleepWatcher;
class SoundOut;
enum class Translucency;

// The desktop services the program uses, so tests can stand in for each of them.
struct TidemarkServices {
    Prompter* prompter = nullptr;
    FileDialogs* fileDialogs = nullptr;
    ColorPicker* colorPicker = nullptr;
    Clock* clock = nullptr;
    SoundOut* sound = nullptr;
    // Print and page set-up dialogs; null means the platform's.
    PrintDialogs* printDialogs = nullptr;
    // Answers conflict questions; null means the conflict dialog.
    ConflictChooser* conflictChooser = nullptr;
    // Desktop notifications; null means the session bus's notification service.
    DesktopNotifier* notifier = nullptr;
    // Sleep and resume; null means logind's announcements on the system bus.
    SleepWatcher* sleepWatcher = nullptr;
    // The system clock being set; null means the kernel's word through a timerfd.
    ClockChangeWatcher* clockChangeWatcher = nullptr;
    // Where the settings live; empty means the user's settings folder.
    QString environmentPath;
    // Where the unsaved day's recovery copy is kept; empty means none is kept (tests).
    QString recoveryFolder;
    // The screen the layout rule reads; empty means the primary screen.
    QSize screenSize;
    // Whether the desktop has a system tray now; null means asking Qt.
    std::function<bool()> trayAvailable;
    // Whether windows can be translucent now; null means asking the display.
    std::function<Translucency()> translucency;
};
