// SPDX-License-Identifier: GPL-3.0-or-later
// The day in the window: the File menu's commands go to the file commands, and the
// document's signals reach the caption, the title field, the views and the clock.

#include "main_window.h"
#include "recent_files_menu.h"
#include "schedule_list.h"
#include "window_caption.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

// Connects the File commands to DayFileCommands and keeps the window in step with the document.
// Commands change m_document, and its signals then refresh the caption, the title field, the
// clock's follow and the tick. The title travels both ways between field and document. A replaced
// day goes through onPlanReplaced, a committed edit through the planEdited handler.
void MainWindow::connectDocument() {
    connect(m_commands.action("newFileAction"), &QAction::triggered, &m_fileCommands,
            &DayFileCommands::newDay);
    connect(m_commands.button("newFileButton"), &QToolButton::clicked, &m_fileCommands,
            &DayFileCommands::newDay);
    connect(m_commands.action("openFileAction"), &QAction::triggered, &m_fileCommands,
            &DayFileCommands::openFromDialog);
    connect(m_commands.button("openFileButton"), &QToolButton::clicked, &m_fileCommands,
            &DayFileCommands::openFromDialog);
    connect(m_commands.action("saveAction"), &QAction::triggered, this, &MainWindow::save);
    connect(m_commands.button("saveFileButton"), &QToolButton::clicked, this, &MainWindow::save);
    // saveAs is overloaded; qOverload<>() picks the form without arguments.
    connect(m_commands.action("saveAsAction"), &QAction::triggered, &m_fileCommands,
            qOverload<>(&DayFileCommands::saveAs));
    connect(&m_fileCommands, &DayFileCommands::fileUsed, m_recentFiles, &RecentFilesMenu::add);
    m_recentFiles->setOnOpen([this](const QString& path) { m_fileCommands.openFile(path); });

    // Takes no signal arguments, so it serves three signals and rereads title, path and modified
    // state each time.
    const auto refreshCaption = [this] {
        setWindowTitle(windowCaption(m_document.title(), m_document.filePath()));
        setWindowModified(m_document.isModified());
    };
    connect(&m_document, &DayDocument::titleChanged, this, refreshCaption);
    connect(&m_document, &DayDocument::filePathChanged, this, refreshCaption);
    connect(&m_document, &DayDocument::modifiedChanged, this, refreshCaption);
    connect(&m_document, &DayDocument::filePathChanged, m_titleEdit, &QLineEdit::setToolTip);
    connect(&m_document, &DayDocument::titleChanged, m_titleEdit, [this](const QString& title) {
        // Typing sends the new title to the document, whose signal comes back here. Setting equal
        // text again would move the cursor to the end, so a letter typed in mid-title would throw
        // the cursor out of place.
        if (m_titleEdit->text() != title)
            m_titleEdit->setText(title);
    });
    connect(m_titleEdit, &QLineEdit::textChanged, &m_document, &DayDocument::setTitle);
    connect(&m_document, &DayDocument::planReplaced, this, &MainWindow::onPlanReplaced);
    // A committed day is the one the clock and the alarms follow from now on.
    connect(&m_document, &DayDocument::planEdited, this, [this] {
        m_follower.refreshRunningItem();
        tickSoon();
    });
}

void MainWindow::onPlanReplaced() {
    followNewDay();
}

// Every result other than Saved counts as not saved.
bool MainWindow::save() {
    return m_fileCommands.save() == DayFileCommands::SaveResult::Saved;
}

void MainWindow::openGivenFile(const QString& path) {
    m_fileCommands.openFile(path);
}
