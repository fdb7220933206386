#pragma once

#include <QString>

// The removal tool's fixed texts.
namespace removal {

inline const QString toolName = QStringLiteral("DelTdmkCfg");
inline const QString toolCaption = toolName + QStringLiteral(" ver ") + QStringLiteral("1") +
                                   QStringLiteral(".") + QStringLiteral("0");
inline const QString questionText = QStringLiteral("タイドマーク 設定 ファイル を削除します。");
inline const QString deletedText = QStringLiteral("タイドマーク設定ファイルを削除しました。");
inline const QString alreadyDeletedText =
    QStringLiteral("タイドマーク設定ファイルを既に削除されています。");
// Shown instead of the deleted message when the file itself is still there.
inline const QString notDeletedText =
    QStringLiteral("タイドマーク設定ファイルを削除出来ませんでした。");

} // namespace removal
