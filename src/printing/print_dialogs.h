// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPageLayout;
class QPrinter;
class QString;

// The print, printer set-up and page set-up dialogs behind an interface so tests can
// script the user's choice. Each answers false when the user cancelled.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Shown before printing: the user picks the printer (or a file) on `printer`.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // Printer set-up: changes the printer later prints start from.
    virtual bool setUpPrinter(QPrinter& printer, const QString& title) = 0;
    // Page set-up: edits `layout`, which keeps the user's values between runs.
    virtual bool setUpPage(QPageLayout& layout) = 0;
};
