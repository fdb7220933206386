// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Open and save dialogs behind an interface so tests can script the user's choice.
// An empty result means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // filter uses Qt's syntax ("Schedule (*.dts);;All (*)"); selectedFilter is the
    // 0-based index of the filter shown first.
    virtual QString openFileName(const QString& title, const QString& directory,
                                 const QString& filter, int selectedFilter = 0) = 0;
    // Several existing files chosen at once, in the dialog's order; empty when cancelled.
    virtual QStringList openFileNames(const QString& title, const QString& directory,
                                      const QString& filter, int selectedFilter = 0) = 0;
    virtual QString saveFileName(const QString& title, const QString& directory,
                                 const QString& filter, int selectedFilter = 0) = 0;
};
