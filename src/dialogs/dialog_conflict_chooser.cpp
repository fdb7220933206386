#include "dialog_conflict_chooser.h"

#include "tjsch_conf_simple_dialog.h"

DialogConflictChooser::~DialogConflictChooser() {
    delete m_dialog.data();
}

int DialogConflictChooser::chooseConflict(int code, const QPoint& topLeft) {
    delete m_dialog.data();
    m_dialog = new TJSchConfSimpleDialog(m_owner);
    m_dialog->showConflict(code, topLeft.x(), topLeft.y());
    // The dialog may have gone with its owner while it ran.
    return m_dialog ? m_dialog->ConflictChoice : NoDialog;
}
