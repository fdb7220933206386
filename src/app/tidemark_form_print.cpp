// Printing: the shown view on one page, and the printer and page set-up dialogs.

#include "tidemark_form.h"

#include "file_dialogs.h"
#include "j_t_sch_time_count.h"
#include "j_t_schedule_pie.h"
#include "j_t_schedule_timeline.h"
#include "qt_print_dialogs.h"
#include "schedule_list.h"
#include "schedule_print.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>

namespace {

// Language 1 takes the English text, every other value the Japanese.
QString pick(int language, const char* japanese, const char* english) {
    return QString::fromUtf8(language == 1 ? english : japanese);
}

} // namespace

// The three actions must exist before this runs: it only captions and connects them.
void TTidemarkForm::setupPrintCommands() {
    FilePageSetup->setText(QStringLiteral("ページの設定(&U)..."));
    FilePrinterSetup->setText(QStringLiteral("プリンタの設定(&U)..."));
    FilePrinterSetup->setToolTip(QStringLiteral("プリンタの設定"));
    FilePrinterSetup->setStatusTip(QStringLiteral("プリンタの設定"));
    FilePrint->setText(QStringLiteral("印刷(&P)..."));
    FilePrint->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    connect(FilePageSetup, &QAction::triggered, this, &TTidemarkForm::FilePageSetupExecute);
    connect(FilePrinterSetup, &QAction::triggered, this, &TTidemarkForm::FilePrintSetupExecute);
    connect(FilePrint, &QAction::triggered, this, &TTidemarkForm::printSchedule);
    // A4 portrait with 25 mm on each side. The last argument puts the minimum margins at zero, so
    // the layout itself accepts narrower ones.
    pageSetupLayout =
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                    QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}

// Uses the dialogs already set in printDialogs, or makes Qt ones on first need. ownPrintDialogs
// owns only the latter; printDialogs is a plain pointer in both cases.
PrintDialogs& TTidemarkForm::printDialogsInUse() {
    if (printDialogs == nullptr) {
        ownPrintDialogs = std::make_unique<QtPrintDialogs>(this);
        printDialogs = ownPrintDialogs.get();
    }
    return *printDialogs;
}

// Made on first use and then kept, so choices made in the printer set-up still hold for the next
// print.
QPrinter& TTidemarkForm::printerInUse() {
    if (!printer)
        printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

void TTidemarkForm::FilePageSetupExecute() {
    printDialogsInUse().setUpPage(pageSetupLayout);
}

void TTidemarkForm::FilePrintSetupExecute() {
    printDialogsInUse().setUpPrinter(printerInUse(),
                                     pick(language, "プリンタの設定", "Printer Setup"));
}

// A view that does not exist ends the command before the printer dialog appears. View 0 leaves
// picture null, and that null is what selects the list print at the end.
void TTidemarkForm::printSchedule() {
    const QImage* picture = nullptr;
    switch (viewType) {
    case 0:
        if (listView == nullptr)
            return;
        break;
    case 1:
        if (pieView == nullptr)
            return;
        picture = &pieView->canvas();
        break;
    case 2:
        if (timelineView == nullptr)
            return;
        picture = &timelineView->canvas();
        break;
    case 3:
    case 4:
        if (countView == nullptr)
            return;
        picture = &countView->canvas();
        break;
    default:
        return;
    }
    if (!printDialogsInUse().choosePrinter(printerInUse()))
        return;
    const QString title = SchTitleEdit->text();
    // The list takes four margins in inches, left, top, right and bottom; the picture takes a
    // width and a height, 5 by 5 inches.
    if (picture == nullptr)
        printList(title, 1.0, 0.5, 0.5, 0.5);
    else
        printImage(*picture, title, 5.0, 5.0);
}

bool TTidemarkForm::printList(const QString& title, double leftInch, double topInch,
                              double rightInch, double bottomInch) {
    if (listView == nullptr)
        return false;
    // Read before a file dialog can run: what is printed is what the grid shows now.
    const PrintTable table = printTableOf(*listView);
    return printPage([&](QPainter& painter) {
        paintList(painter, table, title, leftInch, topInch, rightInch, bottomInch);
    });
}

bool TTidemarkForm::printImage(const QImage& picture, const QString& title, double widthInch,
                               double heightInch) {
    // Keeps the pixels as they are now: the canvas may be redrawn while printPage waits in its
    // file dialog. QImage shares its data until one side changes, so the copy costs little.
    const QImage copy = picture;
    return printPage(
        [&](QPainter& painter) { paintImage(painter, copy, title, widthInch, heightInch); });
}

// Runs paint once, between begin and end, and answers whether painting could begin. False
// therefore means a cancelled file dialog or a device that would not start.
bool TTidemarkForm::printPage(const std::function<void(QPainter&)>& paint) {
    QPrinter& device = printerInUse();
    // Without a print server the printer is a PDF writer with no file: ask for one, for
    // this print only, so a later print does not silently overwrite it.
    const bool askedForFile =
        device.outputFormat() == QPrinter::PdfFormat && device.outputFileName().isEmpty();
    if (askedForFile) {
        QString path = services.fileDialogs->saveFileName(
            pick(language, "PDF ファイルに印刷", "Print to PDF File"), QString(),
            pick(language, "PDF ファイル (*.pdf)", "PDF Files (*.pdf)"));
        // Cancelled: the device still has no file name, so the next print asks again.
        if (path.isEmpty())
            return false;
        // A name such as "week" becomes "week.pdf", while "week.v2" already has a suffix and stays
        // as typed.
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
    // Comes after the error message, which still reads the file name, and runs on failure too.
    if (askedForFile)
        device.setOutputFileName(QString());
    return begun;
}
