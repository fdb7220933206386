// The day in the window: the File menu's commands go to the file commands, and the
// document's signals reach the caption, the title field, the views and the clock.

#include "main_window.h"
#include "recent_files_menu.h"
#include "schedule_list.h"
#include "window_caption.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

void MainWindow::connectDocument() {
    connect(commands.action("newFileAction"), &QAction::triggered, &fileCommands,
            &DayFileCommands::newDay);
    connect(commands.button("newFileButton"), &QToolButton::clicked, &fileCommands,
            &DayFileCommands::newDay);
    connect(commands.action("openFileAction"), &QAction::triggered, &fileCommands,
            &DayFileCommands::openFromDialog);
    connect(commands.button("openFileButton"), &QToolButton::clicked, &fileCommands,
            &DayFileCommands::openFromDialog);
    connect(commands.action("saveAction"), &QAction::triggered, this, &MainWindow::save);
    connect(commands.button("saveFileButton"), &QToolButton::clicked, this, &MainWindow::save);
    connect(commands.action("saveAsAction"), &QAction::triggered, &fileCommands,
            qOverload<>(&DayFileCommands::saveAs));
    connect(&fileCommands, &DayFileCommands::fileUsed, recentFiles, &RecentFilesMenu::add);
    recentFiles->setOnOpen([this](const QString& path) { fileCommands.openFile(path); });

    const auto refreshCaption = [this] {
        setWindowTitle(windowCaption(document.title(), document.filePath()));
        setWindowModified(document.isModified());
    };
    connect(&document, &DayDocument::titleChanged, this, refreshCaption);
    connect(&document, &DayDocument::filePathChanged, this, refreshCaption);
    connect(&document, &DayDocument::modifiedChanged, this, refreshCaption);
    connect(&document, &DayDocument::filePathChanged, titleEdit, &QLineEdit::setToolTip);
    connect(&document, &DayDocument::titleChanged, titleEdit, [this](const QString& title) {
        if (titleEdit->text() != title)
            titleEdit->setText(title);
    });
    connect(titleEdit, &QLineEdit::textChanged, &document, &DayDocument::setTitle);
    connect(&document, &DayDocument::planReplaced, this, &MainWindow::onPlanReplaced);
    // A committed day is the one the clock and the alarms follow from now on.
    connect(&document, &DayDocument::planEdited, this, [this] {
        follower.refreshRunningItem();
        tickSoon();
    });
}

void MainWindow::onPlanReplaced() {
    followNewDay();
}

bool MainWindow::save() {
    return fileCommands.save() == DayFileCommands::SaveResult::Saved;
}

void MainWindow::openGivenFile(const QString& path) {
    fileCommands.openFile(path);
}
