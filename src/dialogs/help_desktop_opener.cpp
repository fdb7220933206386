#include "help_desktop_opener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopDocumentOpener::openDocument(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
