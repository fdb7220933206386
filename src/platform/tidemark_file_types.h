// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFileIconProvider>

// The type column of the file dialogs: schedule and week schedule files by their own names,
// whatever the desktop's MIME database calls their extensions (.dts is also an audio type).
class TidemarkFileTypes final : public QFileIconProvider {
    Q_DECLARE_TR_FUNCTIONS(TidemarkFileTypes)
public:
    QString type(const QFileInfo& info) const override;
};
