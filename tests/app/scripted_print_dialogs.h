// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print_dialogs.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QString>

// Accepts or cancels the print dialogs as told. An accepted print dialog turns the printer
// into a PDF writer to `pdfPath` (an empty path is the no-printer case: a PDF writer
// without a file).
class ScriptedPrintDialogs final : public PrintDialogs {
public:
    bool accept = true;
    QString pdfPath;
    // Applied to the layout when the page set-up is accepted.
    QMarginsF pageMargins{10, 10, 10, 10};

    int printCalls = 0;
    int printerSetupCalls = 0;
    QString printerSetupTitle;
    // The printers the dialogs were shown on.
    QPrinter* printPrinter = nullptr;
    QPrinter* setupPrinter = nullptr;
    QPageLayout pageLayoutShown;

    bool choosePrinter(QPrinter& printer) override {
        ++printCalls;
        printPrinter = &printer;
        if (accept) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
        }
        return accept;
    }
    bool setUpPrinter(QPrinter& printer, const QString& title) override {
        ++printerSetupCalls;
        printerSetupTitle = title;
        setupPrinter = &printer;
        return accept;
    }
    bool setUpPage(QPageLayout& layout) override {
        pageLayoutShown = layout;
        if (accept)
            layout.setMargins(pageMargins);
        return accept;
    }
};
