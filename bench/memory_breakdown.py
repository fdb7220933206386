#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where Tidemark's resident memory goes, beside the Qt floor's: each program is started on
its own Xvfb (as bench/idle_cost.py does), and its mappings are grouped from
/proc/PID/smaps: the heap and other anonymous memory, the window's shared-memory image
(the backing store), fonts, Qt's libraries, Tidemark's own code and the other libraries.

  bench/memory_breakdown.py --build build-bench [--view pie] [--frames 13]
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import idle_cost  # noqa: E402

GROUPS = ["heap and anonymous", "window image (shared memory)", "fonts", "Qt libraries",
          "Tidemark", "other libraries", "other files"]


def group_of(path):
    if not path or path.startswith("[heap]") or path.startswith("[anon") or \
            path.startswith("[stack"):
        return GROUPS[0]
    if path.startswith("/SYSV") or path.startswith("/dev/shm") or "(deleted)" in path:
        return GROUPS[1]
    if path.endswith((".ttf", ".otf", ".ttc", ".pcf", ".pcf.gz")) or "/fonts/" in path or \
            "fontconfig" in path:
        return GROUPS[2]
    if "libQt6" in path or "/qt6/" in path:
        return GROUPS[3]
    if path.endswith("/Tidemark"):
        return GROUPS[4]
    if ".so" in path:
        return GROUPS[5]
    return GROUPS[6]


def breakdown(pid):
    totals = dict.fromkeys(GROUPS, 0)
    path = ""
    with open("/proc/%d/smaps" % pid) as f:
        for line in f:
            fields = line.split()
            if not fields:
                continue
            if "-" in fields[0] and len(fields) >= 5 and not fields[0].endswith(":"):
                path = " ".join(fields[5:]) if len(fields) > 5 else ""
            elif fields[0] == "Rss:":
                totals[group_of(path)] += int(fields[1])
    return {name: kib / 1024.0 for name, kib in totals.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--view", default="pie", choices=idle_cost.VIEWS)
    parser.add_argument("--frames", default="13")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    workdir = tempfile.mkdtemp(prefix="tdmk-memory-")
    config = os.path.join(workdir, "config")
    day = os.path.join(workdir, "day.dts")
    subprocess.run([os.path.join(build, "bench", "tdmk_prepare_idle_run"),
                    os.path.join(config, "Orbelin", "Tidemark", "TidemarkEnv.dev"), day,
                    args.view, args.frames], check=True)
    programs = {"Qt floor": ([os.path.join(build, "bench", "tdmk_qt_floor")], {}),
                args.view: ([os.path.join(build, "src", "app", "Tidemark"), day],
                            {"XDG_CONFIG_HOME": config})}
    figures = {}
    for name, (command, env) in programs.items():
        instance = idle_cost.Instance(command, env, 2)
        try:
            figures[name] = breakdown(instance.process.pid)
        finally:
            instance.stop()
    floor, program = figures["Qt floor"], figures[args.view]
    print("Resident memory by kind, MiB (%s view, %s items)" % (args.view, args.frames))
    print("%-30s %9s %9s %9s" % ("", "floor", args.view, "over"))
    for name in GROUPS:
        print("%-30s %9.1f %9.1f %+9.1f" % (name, floor[name], program[name],
                                            program[name] - floor[name]))
    print("%-30s %9.1f %9.1f %+9.1f" % ("total", sum(floor.values()), sum(program.values()),
                                        sum(program.values()) - sum(floor.values())))


if __name__ == "__main__":
    main()
