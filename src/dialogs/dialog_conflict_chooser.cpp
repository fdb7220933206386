// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_conflict_chooser.h"

#include "conflict_dialog.h"

DialogConflictChooser::~DialogConflictChooser() {
    delete m_dialog.data();
}

ConflictChoice DialogConflictChooser::chooseConflict(int code, const QPoint& topLeft,
                                                     const ConflictOffer& offer) {
    delete m_dialog.data();
    m_dialog = new ConflictDialog(m_owner);
    m_dialog->prepare(code, topLeft.x(), topLeft.y());
    m_dialog->offer(offer);
    m_dialog->exec();
    // The dialog may have gone with its owner while it ran.
    return m_dialog ? m_dialog->choice : ConflictChoice::NoDialog;
}
