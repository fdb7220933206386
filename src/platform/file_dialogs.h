#pragma once

#include <QString>

// Open and save dialogs behind an interface so tests can script the user's choice.
// An empty result means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // filter uses Qt's syntax ("Schedule (*.dts);;All (*)"); selectedFilter is the
    // 0-based index of the filter shown first.
    virtual QString openFileName(const QString& title, const QString& directory,
                                 const QString& filter, int selectedFilter = 0) = 0;
    virtual QString saveFileName(const QString& title, const QString& directory,
                                 const QString& filter, int selectedFilter = 0) = 0;
};
