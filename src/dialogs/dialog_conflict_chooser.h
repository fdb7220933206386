#pragma once

#include "conflict_chooser.h"
#include "tjsch_conf_simple_dialog.h"

#include <QPointer>

// Asks with the conflict dialog. Each question gets a new dialog; the last one is kept
// until the next question or until the owner goes.
class DialogConflictChooser final : public ConflictChooser {
public:
    explicit DialogConflictChooser(QWidget* owner) : m_owner(owner) {}
    ~DialogConflictChooser() override;

    int chooseConflict(int code, const QPoint& topLeft) override;
    TJSchConfSimpleDialog* lastDialog() const { return m_dialog; }

private:
    QPointer<QWidget> m_owner;
    QPointer<TJSchConfSimpleDialog> m_dialog;
};
