// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer_session.h"

#include "file_dialogs.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

// Keeps one printer and one page layout for the life of the session and runs the dialogs and the
// prints on them. The printer is created on first use, and what the dialogs change on it carries
// over to later prints. Printing a page picks the output file if needed, sets the page area, then
// lets the caller's callback paint.
PrinterSession::PrinterSession(const PrintSessionContext& context)
    : m_context(context), m_platformDialogs(context.owner),
      m_pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                   QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)) {}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the full
// type to delete it.
PrinterSession::~PrinterSession() = default;

PrintDialogs& PrinterSession::dialogs() {
    if (m_context.dialogs != nullptr)
        return *m_context.dialogs;
    return m_platformDialogs;
}

QPrinter& PrinterSession::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool PrinterSession::setUpPage() {
    return dialogs().setUpPage(m_pageLayout);
}

bool PrinterSession::setUpPrinter(const QString& title) {
    return dialogs().setUpPrinter(printer(), title);
}

bool PrinterSession::choosePrinter() {
    return dialogs().choosePrinter(printer());
}

bool PrinterSession::askForPdfFile(QPrinter& device) {
    QString path = m_context.fileDialogs->saveFileName(
        tr("Print to PDF File"), m_context.pdfStartPath(), tr("PDF Files (*.pdf)"));
    if (path.isEmpty())
        return false;
    // A name typed as "day" becomes "day.pdf", while one that has a suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    device.setOutputFileName(path);
    return true;
}

bool PrinterSession::printPage(const std::function<void(QPainter&)>& paint) {
    QPrinter& device = printer();
    // Without a print server the printer is a PDF writer with no file: ask for one, for
    // this print only, so a later print does not silently overwrite it.
    const bool askedForFile =
        device.outputFormat() == QPrinter::PdfFormat && device.outputFileName().isEmpty();
    if (askedForFile && !askForPdfFile(device))
        return false;
    // A PDF has no unprintable edge: the page is the whole sheet.
    device.setFullPage(device.outputFormat() == QPrinter::PdfFormat);

    QPainter painter;
    const bool begun = painter.begin(&device);
    if (begun) {
        paint(painter);
        painter.end();
    } else if (device.outputFormat() == QPrinter::PdfFormat) {
        m_context.reportFailure(PrintFailure::FileNotCreated, device.outputFileName());
    } else {
        m_context.reportFailure(PrintFailure::PrinterNotStarted, device.printerName());
    }
    // Runs after a failed start too, but only after the report above has read the file name. A
    // file name that was already set on the printer is left alone.
    if (askedForFile)
        device.setOutputFileName(QString());
    return begun;
}
