// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The controls of `window` that Tab stops on (shown, enabled, taking the focus by Tab) and
// whose accessible name is empty: what a screen reader would read as a bare role. A combo
// box counts as unnamed unless a label has it as buddy: on Linux its name is its value, and
// screen readers take its label from the label's relation.
inline QStringList unnamedTabStops(QWidget* window) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    const auto labelled = [&labels](const QWidget* control) {
        for (const QLabel* label : labels)
            if (label->buddy() == control && !label->text().trimmed().isEmpty())
                return true;
        return false;
    };
    QStringList unnamed;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(window) ||
            !control->isEnabled() || control->focusProxy() != nullptr)
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        const bool named =
            qobject_cast<QComboBox*>(control)
                ? labelled(control)
                : iface != nullptr && !iface->text(QAccessible::Name).trimmed().isEmpty();
        if (!named)
            unnamed << control->objectName();
    }
    return unnamed;
}
