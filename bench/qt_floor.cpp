// SPDX-License-Identifier: GPL-3.0-or-later
// The floor every start-up, memory and idle figure is held against: the least a Qt 6
// Widgets program does that shows the time and follows it, a label set by a one-second
// timer.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label;
    label.setMinimumSize(200, 40);
    const auto show = [&label] { label.setText(QTime::currentTime().toString()); };
    show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &label, show);
    timer.start(1000);
    label.show();
    return app.exec();
}
