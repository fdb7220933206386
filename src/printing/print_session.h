// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class FileDialogs;
class PrintDialogs;
class QPainter;
class QWidget;

// Printing lives in the module tidemark_print, loaded on first use, so Qt Print Support
// is neither linked nor loaded while the window starts. The window builds what is printed
// and paints it; the session owns the printer and the dialogs.

// A page that could not be started: the file to print into could not be created, or the
// printer did not start.
enum class PrintFailure { FileNotCreated, PrinterNotStarted };

// What a print session needs of the program around it.
struct PrintSessionContext {
    // Owner of the platform's dialogs.
    QWidget* owner = nullptr;
    // The print dialogs; null means the platform's.
    PrintDialogs* dialogs = nullptr;
    // Asks for the PDF file of a print to a file that has no name yet.
    FileDialogs* fileDialogs = nullptr;
    // Where that file dialog opens.
    std::function<QString()> pdfStartPath;
    // Tells the user what could not be started: the file's or the printer's name.
    std::function<void(PrintFailure failure, const QString& target)> reportFailure;
};

// The printer and the page set-up, kept between uses for the life of the window.
class PrintSession {
public:
    virtual ~PrintSession() = default;
    // Page set-up: starts at A4 with 25 mm margins and keeps the user's values.
    virtual bool setUpPage() = 0;
    // Printer set-up under `title`: changes the printer later prints start from.
    virtual bool setUpPrinter(const QString& title) = 0;
    // The print dialog: the user picks the printer (or a file) of the next print.
    virtual bool choosePrinter() = 0;
    // Prints one page that `paint` paints; true when the page was printed. A printer
    // without a file to print into (no print server) asks for one for this print only;
    // a page that cannot be started is reported through the context.
    virtual bool printPage(const std::function<void(QPainter&)>& paint) = 0;
};

// The module's entry: a new session the caller owns.
using CreatePrintSession = PrintSession*(const PrintSessionContext& context);
inline constexpr char kPrintModule[] = "tidemark_print";
inline constexpr char kCreatePrintSessionEntry[] = "tidemarkCreatePrintSession";
