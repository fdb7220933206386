// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QTextBrowser;

// The help book read inside the program, for a desktop whose browser did not show it:
// its pages and links in a text browser, with a line saying why it is shown here.
class HelpBookWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpBookWindow(QWidget* owner);
    void showPage(const QString& page, const QString& reason);

    QTextBrowser* browser() const { return m_browser; }

private:
    QLabel* m_note;
    QTextBrowser* m_browser;
};

// The owner's one help book window, made on first use, showing `page` in front.
HelpBookWindow* showHelpBookWindow(QWidget* owner, const QString& page, const QString& reason);
