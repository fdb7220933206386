// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

// The recently opened files, shown as entries "&0: path" (newest first; "&1: path" in
// English) in the File menu directly before Exit.
class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    RecentFilesMenu(int capacity, QMenu* parentMenu, int menuPosition, QObject* parent = nullptr);
    ~RecentFilesMenu() override;

    void setOnOpen(std::function<void(const QString&)> onOpen) { onOpen_ = std::move(onOpen); }

    // Adds path, made absolute and clean, as the newest entry; a path already listed (the
    // very same path) moves to the top. Returns 1 when the oldest entry had to be dropped,
    // else 0.
    int add(const QString& path);
    int count() const { return int(entries_.size()); }
    int recentCapacity() const { return capacity_; }
    // Entry index counted from the oldest (0); empty beyond the list.
    QString path(int index) const;
    QString newestPath() const { return entries_.isEmpty() ? QString() : path(count() - 1); }
    // The paths oldest first, as stored in the settings.
    QStringList paths() const;
    // Numbers the entries as the interface language counts them.
    void renumber();

private:
    void removeEntry(int index);
    QAction* actionBefore(int menuIndex) const;

    int capacity_;
    QMenu* menu_;
    int menuPosition_;
    QAction* separatorItem_ = nullptr;
    QList<QAction*> entries_; // oldest first
    std::function<void(const QString&)> onOpen_;
};
