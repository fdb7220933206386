// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for a file manager in the journeys: a small window that starts a drag and
// drop of one file (text/uri-list) when the mouse is pressed on it.
//
//   e2e_drag_source FILE LOG
//
// The window is titled "Drag source: NAME" after the file's name. It stays until ended, as
// the program taking the drop reads the file's address from it after the drop.
// LOG receives one line a step, so a journey can wait on it instead of a clock:
// "ready" once the window is shown, "action N" whenever the window under the pointer
// accepts (N > 0) or refuses (0) the drop, and "done N" with the drop's result.

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

namespace {

class DragSource final : public QLabel {
public:
    DragSource(const QString& file, const QString& logPath) : file_(file), log_(logPath) {
        setWindowTitle(QStringLiteral("Drag source: ") + QFileInfo(file).fileName());
        setText(QStringLiteral("Drag me"));
        setAlignment(Qt::AlignCenter);
        resize(160, 80);
        log_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    }

    void note(const QString& line) {
        log_.write(line.toUtf8() + '\n');
        log_.flush();
    }

protected:
    void showEvent(QShowEvent*) override {
        QTimer::singleShot(0, this, [this] { note(QStringLiteral("ready")); });
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file_)});
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        connect(drag, &QDrag::actionChanged, this,
                [this](Qt::DropAction action) { note(QStringLiteral("action %1").arg(action)); });
        const Qt::DropAction result = drag->exec(Qt::CopyAction);
        note(QStringLiteral("done %1").arg(result));
    }

private:
    QString file_;
    QFile log_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: e2e_drag_source FILE LOG\n";
        return 2;
    }
    DragSource source(arguments.at(1), arguments.at(2));
    source.show();
    return QApplication::exec();
}
