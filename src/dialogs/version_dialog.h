// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "version_dialog_config.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The About box, built at run time from a VersionInfo: the program icon, the product
// name, the version, the rights line, the holder's name and an optional further line.
class VersionDialog final : public QDialog {
    Q_OBJECT
public:
    // Without a record only okButton is shown, under an empty caption.
    explicit VersionDialog(QWidget* owner, const VersionInfo* record = nullptr);

private:
    // The dialog's own copy of the record, with the resource numbers replaced by the
    // images they were loaded into (none when a number is ≤ 0).
    struct VersionControls {
        VersionInfo texts;
        QLabel* formIconImage = nullptr;
        QLabel* iconImage = nullptr;
        QLabel* bitmapImage = nullptr;
    };

    QLabel* addImage(qint32 resource, const QString& name);
    QLabel* addLine(const QString& text, const QString& name, int fontHeight);
    void applyLayout();

    VersionControls config_;
    QList<QLabel*> lines_;
    QPlainTextEdit* notesMemo_ = nullptr;
    QPushButton* okButton;
};

// The Help menu's About command: shows the About box modally over `owner` and destroys
// it afterwards. Returns the dialog's result.
int showVersion(QWidget* owner);
