// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_file_dialogs.h"

#include <QFileDialog>

namespace {

QString filterAt(const QString& filter, int index) {
    const QStringList filters = filter.split(QStringLiteral(";;"));
    return index >= 0 && index < filters.size() ? filters.at(index) : QString();
}

} // namespace

QString QtFileDialogs::openFileName(const QString& title, const QString& directory,
                                    const QString& filter, int selectedFilter) {
    QString selected = filterAt(filter, selectedFilter);
    return QFileDialog::getOpenFileName(owner_, title, directory, filter, &selected);
}

QStringList QtFileDialogs::openFileNames(const QString& title, const QString& directory,
                                         const QString& filter, int selectedFilter) {
    QString selected = filterAt(filter, selectedFilter);
    return QFileDialog::getOpenFileNames(owner_, title, directory, filter, &selected);
}

QString QtFileDialogs::saveFileName(const QString& title, const QString& directory,
                                    const QString& filter, int selectedFilter) {
    QString selected = filterAt(filter, selectedFilter);
    // The replace question is the program's own (it runs after the .BAK rule), so
    // the dialog must not ask it a second time.
    return QFileDialog::getSaveFileName(owner_, title, directory, filter, &selected,
                                        QFileDialog::DontConfirmOverwrite);
}
