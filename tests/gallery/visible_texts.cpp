// SPDX-License-Identifier: GPL-3.0-or-later
#include "visible_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>

namespace {

// Collects the non-blank texts of a window, each paired with a description of the control that
// holds it. visibleTexts takes the window first and then its descendants, passing each to
// addControlTexts, which picks the texts by widget class. Menus take a separate path through
// menuTexts, which calls itself for submenus. Both paths end in add, which builds the description
// from the class name and object name and appends to the caller's list.
QString controlName(const QObject* control) {
    return QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ') +
           control->objectName();
}

// Callers pass texts without checking them, since blank ones are dropped here. The trimming serves
// that test only; the text is stored with its spaces.
void add(QList<VisibleText>& texts, const QObject* control, const char* kind, const QString& text) {
    if (!text.trimmed().isEmpty())
        texts.append({controlName(control) + QStringLiteral(": ") + QLatin1String(kind), text});
}

void addHeaders(QList<VisibleText>& texts, const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr)
        return;
    // isVisible, unlike the isVisibleTo used in visibleTexts, also needs the window itself to be
    // shown, so the headers of a window that is not on screen are left out.
    if (const auto* header = view->findChild<QHeaderView*>(); header && header->isVisible()) {
        for (int column = 0; column < model->columnCount(); ++column)
            if (!header->isSectionHidden(column))
                add(texts, view, "column header",
                    model->headerData(column, Qt::Horizontal).toString());
    }
}

// The tooltip is taken for every control, then the first matching class decides the rest. A
// control that matches none of the classes gives its tooltip alone.
void addControlTexts(QList<VisibleText>& texts, QWidget* control) {
    add(texts, control, "tooltip", control->toolTip());
    if (auto* label = qobject_cast<QLabel*>(control))
        add(texts, control, "label", label->text());
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        add(texts, control, "button", button->text());
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        add(texts, control, "group", group->title());
    else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        add(texts, control, "text", edit->text());
        add(texts, control, "placeholder", edit->placeholderText());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            add(texts, control, "combo item", combo->itemText(i));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        add(texts, control, "text", plain->toPlainText());
    // A browser shows a document (the help book) in its own language, not the window's texts.
    else if (auto* rich = qobject_cast<QTextEdit*>(control);
             rich != nullptr && qobject_cast<QTextBrowser*>(control) == nullptr)
        add(texts, control, "text", rich->toPlainText());
    else if (auto* view = qobject_cast<QAbstractItemView*>(control))
        addHeaders(texts, view);
}

} // namespace

QList<VisibleText> menuTexts(QMenu* menu) {
    QList<VisibleText> texts;
    add(texts, menu, "menu", menu->title());
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        // The recursive call adds the submenu's title itself, so adding the action's text as well
        // would list the same words twice.
        if (action->menu() != nullptr)
            texts += menuTexts(action->menu());
        else
            add(texts, menu, "menu item", action->text());
    }
    return texts;
}

QList<VisibleText> visibleTexts(QWidget* window) {
    // A menu passed as the window gives its title and items only, with no window title or tooltip.
    if (auto* menu = qobject_cast<QMenu*>(window))
        return menuTexts(menu);
    QList<VisibleText> texts;
    add(texts, window, "window title", window->windowTitle());
    addControlTexts(texts, window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Asks whether the control would show if the window did, so the answer holds for a window
        // not on screen, while controls on a hidden page are skipped. Closed pop-up menus fail it
        // too and are read through menuTexts instead.
        if (!control->isVisibleTo(window))
            continue;
        addControlTexts(texts, control);
        if (auto* bar = qobject_cast<QMenuBar*>(control))
            for (QAction* action : bar->actions())
                if (action->isVisible() && action->menu() != nullptr)
                    texts += menuTexts(action->menu());
    }
    // Pop-up menus the window owns (the list's and the skin window's).
    for (QMenu* menu : window->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        texts += menuTexts(menu);
    return texts;
}
