// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book_window.h"

#include "help_contents.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpBookWindow::HelpBookWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), m_note(new QLabel(this)), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpBookWindow"));
    m_note->setObjectName(QStringLiteral("helpBookNote"));
    m_note->setWordWrap(true);
    m_browser->setObjectName(QStringLiteral("helpBookBrowser"));
    // Pages of the book open here; links to other sites go to the desktop.
    m_browser->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_browser, 1);
    layout->addWidget(buttons);
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(m_browser->documentTitle()); });
    resize(720, 640);
}

void HelpBookWindow::showPage(const QString& page, const QString& reason) {
    m_note->setText(helpShownInsideText(reason));
    m_browser->setSource(QUrl::fromLocalFile(page));
}

HelpBookWindow* showHelpBookWindow(QWidget* owner, const QString& page, const QString& reason) {
    auto* window = owner->findChild<HelpBookWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr)
        window = new HelpBookWindow(owner);
    window->showPage(page, reason);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
