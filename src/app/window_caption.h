// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The main window's caption: "TITLE — FILE.dts — Tidemark", "FILE.dts — Tidemark" for a day
// without a title, "Tidemark" with no file in use. It carries Qt's modified mark "[*]"
// after the file name (after "Tidemark" with no file).
QString windowCaption(const QString& title, const QString& filePath);
