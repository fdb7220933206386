// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_commands.h"

#include "day_document.h"
#include "day_file_commands.h"
#include "dialog_start_path.h"
#include "feature_module.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "schedule_print.h"

#include <QAction>
#include <QFileInfo>
#include <QPainter>

// Turns the three File menu actions into calls on one print session, which is loaded from a module
// by the first command that needs it and then reused. A print goes from printShownView, which
// decides between list and graph and lets the user choose a printer, to printList or printImage.
// These gather their data first and hand the session's printPage a callback that paints it. The
// session is owned here and its callbacks point back to this object, so it must not outlive it.
PrintCommands::PrintCommands(const Actions& actions, ShownView shown, const DayDocument& document,
                             const DayFileCommands& fileCommands, Prompter& prompter,
                             FileDialogs& fileDialogs, PrintDialogs* dialogs, QWidget* dialogOwner)
    : m_shown(std::move(shown)), m_document(document), m_fileCommands(fileCommands),
      m_prompter(prompter), m_fileDialogs(fileDialogs), m_dialogOwner(dialogOwner),
      m_dialogs(dialogs) {
    connect(actions.pageSetup, &QAction::triggered, this, &PrintCommands::setUpPage);
    connect(actions.printerSetup, &QAction::triggered, this, &PrintCommands::setUpPrinter);
    connect(actions.print, &QAction::triggered, this, &PrintCommands::printShownView);
}

PrintCommands::~PrintCommands() = default;

// Takes effect only before the session exists, since sessionInUse copies this pointer into the
// context once.
void PrintCommands::setDialogs(PrintDialogs* dialogs) {
    m_dialogs = dialogs;
}

void PrintCommands::setModule(const QString& name) {
    m_module = name;
}

PrintSession* PrintCommands::sessionInUse() {
    // Only success is remembered: after a failed load m_session stays null, so the next command
    // tries again and tells the user again.
    if (m_session)
        return m_session.get();
    QString error;
    auto* create =
        feature_module::entry<CreatePrintSession>(m_module, kCreatePrintSessionEntry, error);
    if (create == nullptr) {
        qWarning("Printing is not available: %s", qPrintable(error));
        m_prompter.ask(message(kMsgErrorTitle),
                       tr("Printing is not available: Tidemark could not load its print module."),
                       PromptButtons::Ok, PromptIcon::Error);
        return nullptr;
    }
    PrintSessionContext context;
    context.owner = m_dialogOwner;
    context.dialogs = m_dialogs;
    context.fileDialogs = &m_fileDialogs;
    context.pdfStartPath = [this] {
        const QString dayFile = m_document.filePath();
        return dialogStartPath({dayFile.isEmpty() ? QString() : QFileInfo(dayFile).absolutePath()});
    };
    // The target is a file path or a printer name. Only FileNotCreated gets the "cannot create"
    // message; a printer that did not start gets the file handling one.
    context.reportFailure = [this](PrintFailure failure, const QString& target) {
        m_fileCommands.showFileError(
            failure == PrintFailure::FileNotCreated ? kMsgCannotCreate : kMsgFileHandling, target);
    };
    m_session.reset(create(context));
    return m_session.get();
}

void PrintCommands::setUpPage() {
    if (PrintSession* session = sessionInUse())
        session->setUpPage();
}

void PrintCommands::setUpPrinter() {
    if (PrintSession* session = sessionInUse())
        session->setUpPrinter(tr("Printer Setup"));
}

void PrintCommands::printShownView() {
    // Stays empty when a list is shown, which is what selects printList further down. A graph is
    // captured here, before the printer dialog opens; with neither view there is nothing to print
    // and no dialog appears.
    std::optional<QPicture> picture;
    if (m_shown.list() == nullptr) {
        picture = m_shown.graphDrawing();
        if (!picture)
            return;
    }
    PrintSession* session = sessionInUse();
    if (session == nullptr || !session->choosePrinter())
        return;
    const QString title = m_shown.title();
    // Margins in inches are left 1.0 and the others 0.5, so 600 and 300 pixels at 600 dpi; a graph
    // gets a square of 5 by 5 inches.
    if (!picture)
        printList(title, 1.0, 0.5, 0.5, 0.5);
    else
        printImage(*picture, title, 5.0, 5.0);
}

bool PrintCommands::printList(const QString& title, double leftInch, double topInch,
                              double rightInch, double bottomInch) {
    const ScheduleList* list = m_shown.list();
    if (list == nullptr)
        return false;
    // Read before a file dialog can run: what is printed is what the grid shows now.
    const PrintTable table = printTableOf(*list);
    PrintSession* session = sessionInUse();
    // The callback borrows the locals by reference, so printPage has to call it before returning.
    return session != nullptr && session->printPage([&](QPainter& painter) {
        paintList(painter, table, title, leftInch, topInch, rightInch, bottomInch);
    });
}

bool PrintCommands::printImage(const QPicture& picture, const QString& title, double widthInch,
                               double heightInch) {
    const QPicture copy = picture;
    PrintSession* session = sessionInUse();
    return session != nullptr && session->printPage([&](QPainter& painter) {
        paintImage(painter, copy, title, widthInch, heightInch);
    });
}
