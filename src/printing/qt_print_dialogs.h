// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print_dialogs.h"

#include <QPointer>
#include <QWidget>

// The platform's print, printer set-up and page set-up dialogs.
class QtPrintDialogs final : public PrintDialogs {
public:
    explicit QtPrintDialogs(QWidget* owner = nullptr) : m_owner(owner) {}

    bool choosePrinter(QPrinter& printer) override;
    bool setUpPrinter(QPrinter& printer, const QString& title) override;
    bool setUpPage(QPageLayout& layout) override;

private:
    QPointer<QWidget> m_owner;
};
