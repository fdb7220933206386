// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book_window.h"

#include "help_contents.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The book's screenshots are as wide as the main window; shown at that size here they would
// push the text sideways. Each one is scaled down to the width there is room for.
class HelpBookBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource)
            return resource;
        QImage image;
        if (!image.loadFromData(resource.toByteArray()))
            return resource;
        const int room = viewport()->width() - 2 * int(document()->documentMargin()) -
                         verticalScrollBar()->sizeHint().width();
        if (room > 0 && image.width() > room)
            image = image.scaledToWidth(room, Qt::SmoothTransformation);
        return image;
    }
};

} // namespace

HelpBookWindow::HelpBookWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), m_note(new QLabel(this)), m_browser(new HelpBookBrowser(this)) {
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
    // Laid out first, so that the page's pictures know the room they have.
    layout()->activate();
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
