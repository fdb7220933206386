// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on the window: a schedule or a week schedule file opens as Open opens it.

#include "dropped_file.h"
#include "main_window.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include <functional>

namespace {

// Hands drags that carry files to the window before a field that takes dropped text would
// paste the file's address into itself; drags of plain text stay the field's.
class FileDragFilter final : public QObject {
public:
    FileDragFilter(QObject* parent, std::function<void(QDropEvent*)> take)
        : QObject(parent), take_(std::move(take)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (!drag->mimeData()->hasUrls())
                break;
            take_(drag);
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QDropEvent*)> take_;
};

} // namespace

void MainWindow::setupFileDrops() {
    setAcceptDrops(true);
    auto* filter = new FileDragFilter(this, [this](QDropEvent* event) { takeFileDrag(event); });
    for (QWidget* child : findChildren<QWidget*>())
        if (child->acceptDrops())
            child->installEventFilter(filter);
}

void MainWindow::takeFileDrag(QDropEvent* event) {
    const DroppedFile dropped = droppedFile(event->mimeData()->urls());
    // While a dialog of the window is open, the window takes no file.
    if (dropped.kind == DroppedFileKind::None || QApplication::activeModalWidget() != nullptr) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (event->type() != QEvent::Drop)
        return;
    // The program the file came from waits until the drop is over: the questions and
    // errors of opening come after it.
    QTimer::singleShot(0, this, [this, path = dropped.path] { openGivenFile(path); });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    takeFileDrag(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    takeFileDrag(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
    takeFileDrag(event);
}
