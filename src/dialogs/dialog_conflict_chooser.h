// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conflict_chooser.h"
#include "conflict_dialog.h"

#include <QPointer>

// Asks with the conflict dialog. Each question gets a new dialog; the last one is kept
// until the next question or until the owner goes.
class DialogConflictChooser final : public ConflictChooser {
public:
    explicit DialogConflictChooser(QWidget* owner) : m_owner(owner) {}
    ~DialogConflictChooser() override;

    ConflictChoice chooseConflict(int code, const QPoint& topLeft,
                                  const ConflictOffer& offer = {}) override;
    ConflictDialog* lastDialog() const { return m_dialog; }

private:
    QPointer<QWidget> m_owner;
    QPointer<ConflictDialog> m_dialog;
};
