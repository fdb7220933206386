// SPDX-License-Identifier: GPL-3.0-or-later
// Runs N one-second ticks (with their repaints) of the main window in one view under
// callgrind's counting, which is steady on a busy machine where wall time is not:
//   valgrind --tool=callgrind --instr-atstart=no tdmk_tick_instructions pie 600
// The instructions of the ticks alone are collected; divide them by N.
#include "idle_window.h"

#include <QApplication>

#include <valgrind/callgrind.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    IdleWindow::View view = IdleWindow::Pie;
    bool countOk = argc > 2;
    const int ticks = countOk ? QString::fromLocal8Bit(argv[2]).toInt(&countOk) : 0;
    if (argc != 3 || !IdleWindow::parseView(QString::fromLocal8Bit(argv[1]), &view) || !countOk ||
        ticks <= 0) {
        std::fprintf(stderr, "usage: %s list|pie|timeline|skin TICKS\n", argv[0]);
        return 2;
    }
    IdleWindow idle;
    if (!idle.show(view)) {
        std::fprintf(stderr, "%s: %s\n", IdleWindow::viewName(view), qPrintable(idle.why()));
        return 1;
    }
    // The first minute fills caches and lazily built glyphs; the day's steady state follows.
    for (int i = 0; i < 60; ++i)
        idle.tickAndPaint();
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < ticks; ++i)
        idle.tickAndPaint();
    CALLGRIND_DUMP_STATS_AT("ticks");
    return 0;
}
