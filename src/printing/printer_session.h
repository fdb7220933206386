// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print_session.h"
#include "qt_print_dialogs.h"

#include <QCoreApplication>
#include <QPageLayout>

#include <memory>

class QPrinter;

// A print session on Qt's printer: one printer (made on first use) for the set-up, the
// print dialog and the prints, and the page set-up's layout.
class PrinterSession final : public PrintSession {
    Q_DECLARE_TR_FUNCTIONS(PrinterSession)
public:
    explicit PrinterSession(const PrintSessionContext& context);
    ~PrinterSession() override;

    bool setUpPage() override;
    bool setUpPrinter(const QString& title) override;
    bool choosePrinter() override;
    bool printPage(const std::function<void(QPainter&)>& paint) override;

private:
    PrintDialogs& dialogs();
    QPrinter& printer();
    // Asks for the PDF file of this print; false when the user cancelled.
    bool askForPdfFile(QPrinter& device);

    PrintSessionContext m_context;
    QtPrintDialogs m_platformDialogs;
    std::unique_ptr<QPrinter> m_printer;
    // What the page set-up dialog shows; printing keeps its own margins.
    QPageLayout m_pageLayout;
};
