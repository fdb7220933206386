// Printing: the shown view on one page, and the printer and page set-up dialogs.

#include "day_views.h"
#include "dialog_start_path.h"
#include "main_window.h"
#include "standard_keys.h"

#include "count_bar_graph.h"
#include "feature_module.h"
#include "message_catalogue.h"
#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_print.h"
#include "schedule_timeline.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>

#include <optional>

// Prints the shown view and opens the page and printer set-up dialogs through a PrintSession,
// which is made by a separately loaded module on first use. printSchedule checks the view, takes
// its picture if it is a graph, lets the user choose a printer and passes the content to printList
// or printImage. Both hand the session a function that paints the page.
void MainWindow::setupPrintCommands() {
    commands.action("printAction")
        ->setShortcuts(
            standardShortcuts(QKeySequence::Print, {QKeySequence(QStringLiteral("Ctrl+P"))}));
    connect(commands.action("pageSetupAction"), &QAction::triggered, this, &MainWindow::setUpPage);
    connect(commands.action("printerSetupAction"), &QAction::triggered, this,
            &MainWindow::setUpPrinter);
    connect(commands.action("printAction"), &QAction::triggered, this, &MainWindow::printSchedule);
}

// Creates the session on the first call and returns the same one afterwards. A failed load stores
// nothing, so the next print command tries again and reports again; callers have to accept null.
PrintSession* MainWindow::printSessionInUse() {
    if (printSession)
        return printSession.get();
    QString error;
    auto* create =
        feature_module::entry<CreatePrintSession>(printModule, kCreatePrintSessionEntry, error);
    if (create == nullptr) {
        // The technical reason goes to the log, while the user gets a general, translated message.
        qWarning("Printing is not available: %s", qPrintable(error));
        services.prompter->ask(message(kMsgErrorTitle),
                               tr("Printing is not available: Tidemark could not load its print "
                                  "module."),
                               PromptButtons::Ok, PromptIcon::Error);
        return nullptr;
    }
    PrintSessionContext context;
    context.owner = this;
    context.dialogs = services.printDialogs;
    context.fileDialogs = services.fileDialogs;
    // Runs when the session asks for a path, so it follows the file open at that moment. A day
    // without a file gives an empty folder entry.
    context.pdfStartPath = [this] {
        return dialogStartPath({document.filePath().isEmpty()
                                    ? QString()
                                    : QFileInfo(document.filePath()).absolutePath()});
    };
    // FileNotCreated has its own message; every other failure is reported as a file handling
    // error.
    context.reportFailure = [this](PrintFailure failure, const QString& target) {
        fileCommands.showFileError(
            failure == PrintFailure::FileNotCreated ? kMsgCannotCreate : kMsgFileHandling, target);
    };
    printSession.reset(create(context));
    return printSession.get();
}

void MainWindow::setUpPage() {
    // Null needs no message here, as printSessionInUse has already shown one.
    if (PrintSession* session = printSessionInUse())
        session->setUpPage();
}

void MainWindow::setUpPrinter() {
    if (PrintSession* session = printSessionInUse())
        session->setUpPrinter(tr("Printer Setup"));
}

void MainWindow::printSchedule() {
    std::optional<QImage> picture;
    switch (m_views->viewType()) {
    case ViewType::List:
        if (m_views->listView() == nullptr)
            return;
        // The picture stays empty for the list, and that is what selects printList below.
        break;
    case ViewType::Pie:
        if (m_views->pieView() == nullptr)
            return;
        picture = m_views->pieView()->picture();
        break;
    case ViewType::Timeline:
        if (m_views->timelineView() == nullptr)
            return;
        picture = m_views->timelineView()->picture();
        break;
    case ViewType::DayCount:
    case ViewType::WeekCount:
        if (m_views->countView() == nullptr)
            return;
        picture = m_views->countView()->picture();
        break;
    }
    // Asked for after the view checks, so the module is not loaded when there is nothing to print.
    PrintSession* session = printSessionInUse();
    if (session == nullptr || !session->choosePrinter())
        return;
    const QString title = titleEdit->text();
    // The list gets a left margin of 1 inch and 0.5 inch on the other sides; a graph is given 5 by
    // 5 inches.
    if (!picture)
        printList(title, 1.0, 0.5, 0.5, 0.5);
    else
        printImage(*picture, title, 5.0, 5.0);
}

bool MainWindow::printList(const QString& title, double leftInch, double topInch, double rightInch,
                           double bottomInch) {
    if (m_views->listView() == nullptr)
        return false;
    // Read before a file dialog can run: what is printed is what the grid shows now.
    const PrintTable table = printTableOf(*m_views->listView());
    PrintSession* session = printSessionInUse();
    return session != nullptr && session->printPage([&](QPainter& painter) {
        paintList(painter, table, title, leftInch, topInch, rightInch, bottomInch);
    });
}

bool MainWindow::printImage(const QImage& picture, const QString& title, double widthInch,
                            double heightInch) {
    // QImage shares its pixels until one copy is changed, so this is cheap and keeps the picture
    // as it was on entry.
    const QImage copy = picture;
    PrintSession* session = printSessionInUse();
    // The lambda captures locals by reference, so printPage has to run it before returning.
    return session != nullptr && session->printPage([&](QPainter& painter) {
        paintImage(painter, copy, title, widthInch, heightInch);
    });
}
