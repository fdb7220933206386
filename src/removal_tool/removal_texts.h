// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The removal tool's texts, in the interface language.
namespace removal {

inline const QString toolName = QStringLiteral("DelTdmkCfg");
inline const QString toolCaption = toolName + QStringLiteral(" ver ") + QStringLiteral("1") +
                                   QStringLiteral(".") + QStringLiteral("0");

inline QString questionText() {
    return QCoreApplication::translate("RemovalTool",
                                       "The Tidemark settings file will be removed.");
}
inline QString deletedText() {
    return QCoreApplication::translate("RemovalTool", "The Tidemark settings file was removed.");
}
inline QString alreadyDeletedText() {
    return QCoreApplication::translate("RemovalTool",
                                       "The Tidemark settings file has already been removed.");
}
// Shown instead of the deleted message when the file itself is still there.
inline QString notDeletedText() {
    return QCoreApplication::translate("RemovalTool",
                                       "The Tidemark settings file could not be removed.");
}

} // namespace removal
