// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The location of the settings files, shared by Tidemark and DelTdmkCfg (and nothing
// else is shared between the two programs). Header-only on purpose.

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace settings_location {

inline constexpr const char* makerFolderName = "Orbelin";
inline constexpr const char* productFolderName = "Tidemark";
inline constexpr const char* environmentFileName = "TidemarkEnv.dev";

// ~/.config (or $XDG_CONFIG_HOME)
inline QString configRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
// ~/.config/Orbelin
inline QString makerFolder() {
    return configRoot() + QLatin1Char('/') + QLatin1String(makerFolderName);
}
// ~/.config/Orbelin/Tidemark
inline QString productFolder() {
    return makerFolder() + QLatin1Char('/') + QLatin1String(productFolderName);
}
// ~/.config/Orbelin/Tidemark/TidemarkEnv.dev
inline QString environmentFile() {
    return productFolder() + QLatin1Char('/') + QLatin1String(environmentFileName);
}

// The calendar the day was last published to (address and user; the password is in the
// desktop's secret store), kept beside the settings file.
inline QString calendarFileBeside(const QString& environmentFile) {
    return QFileInfo(environmentFile).absolutePath() + QStringLiteral("/Calendar.ini");
}

// ~/.config/Orbelin/Tidemark/Calendar.ini.
inline QString calendarFile() {
    return calendarFileBeside(environmentFile());
}

} // namespace settings_location
