// SPDX-License-Identifier: GPL-3.0-or-later
#include "recent_files_menu.h"

#include "interface_language.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// A caption is "<n>: " followed by the path, with an access key on the last digit.
QString pathOfCaption(const QString& caption) {
    return caption.mid(caption.indexOf(QStringLiteral(": ")) + 2);
}

// Japanese menus count from 0, as the program always has; English ones from 1.
int firstEntryNumber() {
    return uiLanguage() == kLanguageJapanese ? 0 : 1;
}

QString numberCaption(int number) {
    QString digits = QString::number(number);
    digits.insert(digits.size() - 1, QLatin1Char('&'));
    return digits + QStringLiteral(": ");
}

} // namespace

RecentFilesMenu::RecentFilesMenu(int capacity, QMenu* parentMenu, int menuPosition, QObject* parent)
    : QObject(parent), capacity_(capacity), menu_(parentMenu), menuPosition_(menuPosition) {}

// The entries and the separator are children of this object, so they go with it.
RecentFilesMenu::~RecentFilesMenu() = default;

QString RecentFilesMenu::path(int index) const {
    if (index < 0 || index >= count())
        return QString();
    return pathOfCaption(entries_.at(index)->text());
}

QStringList RecentFilesMenu::paths() const {
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result.append(path(i));
    return result;
}

QAction* RecentFilesMenu::actionBefore(int menuIndex) const {
    const QList<QAction*> actions = menu_->actions();
    return menuIndex < actions.size() ? actions.at(menuIndex) : nullptr;
}

void RecentFilesMenu::removeEntry(int index) {
    QAction* entry = entries_.takeAt(index);
    menu_->removeAction(entry);
    delete entry;
}

int RecentFilesMenu::add(const QString& givenPath) {
    // Names that differ only in letter case are two files here.
    const QString path = QDir::cleanPath(QFileInfo(givenPath).absoluteFilePath());
    for (int i = 0; i < count(); ++i) {
        if (this->path(i) == path) {
            removeEntry(i);
            break;
        }
    }
    int result = 0;
    if (count() >= capacity_) {
        removeEntry(0);
        result = 1;
    }
    if (count() == 0 && separatorItem_ == nullptr) {
        separatorItem_ = new QAction(this);
        separatorItem_->setSeparator(true);
        menu_->insertAction(actionBefore(menuPosition_), separatorItem_);
    }
    auto* entry = new QAction(numberCaption(firstEntryNumber()) + path, this);
    connect(entry, &QAction::triggered, this, [this, entry] {
        if (onOpen_)
            onOpen_(pathOfCaption(entry->text()));
    });
    // The newest entry goes on top, right below the menu's own separator; the entries'
    // separator created above stays below them, before Exit.
    menu_->insertAction(actionBefore(menuPosition_), entry);
    entries_.append(entry);
    renumber();
    return result;
}

void RecentFilesMenu::renumber() {
    const int n = count();
    const int first = firstEntryNumber();
    for (int i = 0; i < n; ++i) {
        const QString entryPath = path(i);
        entries_.at(i)->setText(numberCaption(first + n - 1 - i) + entryPath);
    }
}
