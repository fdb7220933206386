// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_dialogs.h"

// Provides FileDialogs through Qt's file dialog, parented to a borrowed owner window that may be
// null. The owner is read at each call, so setOwner() counts from the next dialog on, and a window
// must outlive its use here.
class QWidget;

class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    QString openFileName(const QString& title, const QString& directory, const QString& filter,
                         int selectedFilter) override;
    QStringList openFileNames(const QString& title, const QString& directory, const QString& filter,
                              int selectedFilter) override;
    QString saveFileName(const QString& title, const QString& directory, const QString& filter,
                         int selectedFilter) override;

private:
    QWidget* owner_;
};
