// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print_session.h"

#include <QObject>
#include <QPicture>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DayDocument;
class DayFileCommands;
class FileDialogs;
class PrintDialogs;
class Prompter;
class QAction;
class QWidget;
class ScheduleList;

// File → Page Setup, Printer Setup and Print: the view shown, on one page. The printer and
// its dialogs come from the print module, loaded on the first of these commands and kept.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    // The File menu's actions these commands answer.
    struct Actions {
        QAction* print = nullptr;
        QAction* printerSetup = nullptr;
        QAction* pageSetup = nullptr;
    };
    // What the window shows, read when a print starts.
    struct ShownView {
        // The list view while it is shown, else null.
        std::function<const ScheduleList*()> list;
        // The shown graph's drawing; none while no graph is shown.
        std::function<std::optional<QPicture>()> graphDrawing;
        // The title above the view, as shown.
        std::function<QString()> title;
    };

    // `dialogs` null means the platform's, owned by `dialogOwner`; a PDF's file dialog opens
    // by the day's file.
    PrintCommands(const Actions& actions, ShownView shown, const DayDocument& document,
                  const DayFileCommands& fileCommands, Prompter& prompter, FileDialogs& fileDialogs,
                  PrintDialogs* dialogs, QWidget* dialogOwner);
    ~PrintCommands() override;

    // Before the first command (tests): other print dialogs, and the module the session is
    // loaded from.
    void setDialogs(PrintDialogs* dialogs);
    void setModule(const QString& name);

    // Prints the shown list as a table under `title` (margins in inches); true when the page
    // was printed.
    bool printList(const QString& title, double leftInch, double topInch, double rightInch,
                   double bottomInch);

private:
    // Prints the view shown on one page of the printer chosen in the print dialog.
    void printShownView();
    // A graph's picture, `widthInch` × `heightInch`, under the title.
    bool printImage(const QPicture& picture, const QString& title, double widthInch,
                    double heightInch);
    void setUpPrinter();
    void setUpPage();
    // The print session, from the module loaded on first use; null (and the user told) when
    // the module cannot be loaded.
    PrintSession* sessionInUse();

    ShownView m_shown;
    const DayDocument& m_document;
    const DayFileCommands& m_fileCommands;
    Prompter& m_prompter;
    FileDialogs& m_fileDialogs;
    QWidget* m_dialogOwner;
    PrintDialogs* m_dialogs;
    QString m_module = QString::fromLatin1(kPrintModule);
    std::unique_ptr<PrintSession> m_session;
};
