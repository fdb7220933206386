// SPDX-License-Identifier: GPL-3.0-or-later
#include "remove_settings.h"

#include "settings_location.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace removal {

namespace {

// Every entry, hidden ones included: a hidden file still means the maker folder is
// shared with something else.
qsizetype entryCount(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

// Removes only an empty folder, so a settings folder holding other files stays.
bool removeEmptyFolder(const QString& folder) {
    return QDir().rmdir(folder);
}

} // namespace

int removeSettings() {
    const QString makerFolder = settings_location::makerFolder();
    const QString settingsFolder = settings_location::productFolder();
    if (!QFileInfo(makerFolder).isDir())
        return MakerFolderMissing;
    if (!QFileInfo(settingsFolder).isDir())
        return SettingsFolderMissing;

    const bool makerFolderShared = entryCount(makerFolder) >= 2;
    // A file that cannot be deleted shows up as the folder removal failing.
    QFile::remove(settings_location::environmentFile());
    QFile::remove(settings_location::calendarFile());
    const bool settingsFolderRemoved = removeEmptyFolder(settingsFolder);
    if (makerFolderShared)
        return settingsFolderRemoved ? RemoveDone : RemoveFailed;
    return removeEmptyFolder(makerFolder) ? RemoveDone : RemoveFailed;
}

} // namespace removal
