#pragma once

// The location of the environment file, shared by Tidemark and DelTdmkCfg (and
// nothing else is shared between the two programs). Header-only on purpose.

#include <QDir>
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

} // namespace settings_location
