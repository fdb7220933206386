// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_print_dialogs.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

// Runs Qt's own dialogs modally over the owner window; choosing and setting up a printer edit the
// caller's QPrinter directly.
bool QtPrintDialogs::choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, m_owner);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::setUpPrinter(QPrinter& printer, const QString& title) {
    QPrintDialog dialog(&printer, m_owner);
    dialog.setWindowTitle(title);
    // Choosing the printer only: there is nothing to print yet.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::setUpPage(QPageLayout& layout) {
    // The page dialog works on a printer, so a temporary one carries the layout in and out.
    // Cancelling leaves the caller's layout untouched.
    QPrinter printer;
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout = printer.pageLayout();
    return true;
}
