#pragma once

#include "version_dialog_config.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The About box, built at run time from a VERDLGresCFG_S: the program icon, the product
// name, the version, the rights line, the holder's name and an optional further line.
class TJVersionDialog final : public QDialog {
    Q_OBJECT
public:
    // Without a record only Button_OK is shown, under an empty caption.
    explicit TJVersionDialog(QWidget* owner, const VERDLGresCFG_S* record = nullptr);

private:
    // The dialog's own copy of the record, with the resource numbers replaced by the
    // images they were loaded into (none when a number is ≤ 0).
    struct VERDLGimgCFG_S {
        VERDLGresCFG_S texts;
        QLabel* formIconImage = nullptr;
        QLabel* iconImage = nullptr;
        QLabel* bitmapImage = nullptr;
    };

    QLabel* addImage(qint32 resource, const QString& name);
    QLabel* addLine(const QString& text, const QString& name, int fontHeight);
    void applyLayout();

    VERDLGimgCFG_S config_;
    QList<QLabel*> lines_;
    QPlainTextEdit* notesMemo_ = nullptr;
    QPushButton* Button_OK;
};

// The Help menu's About command: shows the About box modally over `owner` and destroys
// it afterwards. Returns the dialog's result.
int showVersion(QWidget* owner);
