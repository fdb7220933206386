// Printing: the shown view on one page, and the printer and page set-up dialogs.

#include "dialog_start_path.h"
#include "main_window.h"
#include "standard_keys.h"

#include "count_bar_graph.h"
#include "file_dialogs.h"
#include "qt_print_dialogs.h"
#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_print.h"
#include "schedule_timeline.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>

namespace {} // namespace

void MainWindow::setupPrintCommands() {
    printAction->setShortcuts(
        standardShortcuts(QKeySequence::Print, {QKeySequence(QStringLiteral("Ctrl+P"))}));
    connect(pageSetupAction, &QAction::triggered, this, &MainWindow::setUpPage);
    connect(printerSetupAction, &QAction::triggered, this, &MainWindow::setUpPrinter);
    connect(printAction, &QAction::triggered, this, &MainWindow::printSchedule);
    pageSetupLayout =
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                    QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}

PrintDialogs& MainWindow::printDialogsInUse() {
    if (services.printDialogs == nullptr) {
        ownPrintDialogs = std::make_unique<QtPrintDialogs>(this);
        services.printDialogs = ownPrintDialogs.get();
    }
    return *services.printDialogs;
}

QPrinter& MainWindow::printerInUse() {
    if (!printer)
        printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

void MainWindow::setUpPage() {
    printDialogsInUse().setUpPage(pageSetupLayout);
}

void MainWindow::setUpPrinter() {
    printDialogsInUse().setUpPrinter(printerInUse(), tr("Printer Setup"));
}

void MainWindow::printSchedule() {
    const QImage* picture = nullptr;
    switch (viewType) {
    case ViewType::List:
        if (listView == nullptr)
            return;
        break;
    case ViewType::Pie:
        if (pieView == nullptr)
            return;
        picture = &pieView->canvas();
        break;
    case ViewType::Timeline:
        if (timelineView == nullptr)
            return;
        picture = &timelineView->canvas();
        break;
    case ViewType::DayCount:
    case ViewType::WeekCount:
        if (countView == nullptr)
            return;
        picture = &countView->canvas();
        break;
    }
    if (!printDialogsInUse().choosePrinter(printerInUse()))
        return;
    const QString title = titleEdit->text();
    if (picture == nullptr)
        printList(title, 1.0, 0.5, 0.5, 0.5);
    else
        printImage(*picture, title, 5.0, 5.0);
}

bool MainWindow::printList(const QString& title, double leftInch, double topInch, double rightInch,
                           double bottomInch) {
    if (listView == nullptr)
        return false;
    // Read before a file dialog can run: what is printed is what the grid shows now.
    const PrintTable table = printTableOf(*listView);
    return printPage([&](QPainter& painter) {
        paintList(painter, table, title, leftInch, topInch, rightInch, bottomInch);
    });
}

bool MainWindow::printImage(const QImage& picture, const QString& title, double widthInch,
                            double heightInch) {
    const QImage copy = picture;
    return printPage(
        [&](QPainter& painter) { paintImage(painter, copy, title, widthInch, heightInch); });
}

bool MainWindow::printPage(const std::function<void(QPainter&)>& paint) {
    QPrinter& device = printerInUse();
    // Without a print server the printer is a PDF writer with no file: ask for one, for
    // this print only, so a later print does not silently overwrite it.
    const bool askedForFile =
        device.outputFormat() == QPrinter::PdfFormat && device.outputFileName().isEmpty();
    if (askedForFile) {
        QString path = services.fileDialogs->saveFileName(
            tr("Print to PDF File"),
            dialogStartPath({currentFilePath.isEmpty()
                                 ? QString()
                                 : QFileInfo(currentFilePath).absolutePath()}),
            tr("PDF Files (*.pdf)"));
        if (path.isEmpty())
            return false;
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".pdf");
        device.setOutputFileName(path);
    }
    // A PDF has no unprintable edge: the page is the whole sheet.
    device.setFullPage(device.outputFormat() == QPrinter::PdfFormat);

    QPainter painter;
    const bool begun = painter.begin(&device);
    if (begun) {
        paint(painter);
        painter.end();
    } else if (device.outputFormat() == QPrinter::PdfFormat) {
        showFileError(11, device.outputFileName());
    } else {
        showFileError(9, device.printerName());
    }
    if (askedForFile)
        device.setOutputFileName(QString());
    return begun;
}
