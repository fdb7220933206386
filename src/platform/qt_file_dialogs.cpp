// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_file_dialogs.h"

#include "tidemark_file_types.h"

#include <QFileDialog>

namespace {

// Opens Qt's file dialog for one file, several files or a name to save under. The three public
// methods differ only in the file and accept modes they hand to runDialog(), which returns an
// empty list on cancel; the single-name methods turn that into an empty string.
QString filterAt(const QString& filter, int index) {
    const QStringList filters = filter.split(QStringLiteral(";;"));
    // The index counts from 0: for "A (*.a);;B (*.b)", 1 gives "B (*.b)", while 2 or -1 gives an
    // empty string.
    return index >= 0 && index < filters.size() ? filters.at(index) : QString();
}

// One modal run of the dialog; the chosen files, none when cancelled.
QStringList runDialog(QWidget* owner, const QString& title, const QString& directory,
                      const QString& filter, int selectedFilter, QFileDialog::FileMode mode,
                      QFileDialog::AcceptMode accept) {
    // Declared before the dialog so that it is destroyed after it: setIconProvider() does not take
    // ownership.
    TidemarkFileTypes types;
    QFileDialog dialog(owner, title, directory, filter);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setIconProvider(&types);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    // The replace question is the program's own (it runs after the .BAK rule), so
    // the dialog must not ask it a second time.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectNameFilter(filterAt(filter, selectedFilter));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

QString QtFileDialogs::openFileName(const QString& title, const QString& directory,
                                    const QString& filter, int selectedFilter) {
    return runDialog(owner_, title, directory, filter, selectedFilter, QFileDialog::ExistingFile,
                     QFileDialog::AcceptOpen)
        .value(0);
}

QStringList QtFileDialogs::openFileNames(const QString& title, const QString& directory,
                                         const QString& filter, int selectedFilter) {
    return runDialog(owner_, title, directory, filter, selectedFilter, QFileDialog::ExistingFiles,
                     QFileDialog::AcceptOpen);
}

QString QtFileDialogs::saveFileName(const QString& title, const QString& directory,
                                    const QString& filter, int selectedFilter) {
    // AnyFile accepts a name that does not exist yet, which ExistingFile would refuse.
    return runDialog(owner_, title, directory, filter, selectedFilter, QFileDialog::AnyFile,
                     QFileDialog::AcceptSave)
        .value(0);
}
