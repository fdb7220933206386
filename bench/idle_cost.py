#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Tidemark costs while it sits open all day, beside a minimal Qt 6 program.

Runs the real program, each start on its own Xvfb, and reports the minimum, median and
maximum of several runs: start-up time to the first painted window, resident memory after
start, and CPU time over an idle period. The programs are the floor (bench/qt_floor.cpp, a
Qt Widgets label updated by a one-second timer), Tidemark with a realistic 13-item day in
the list view (with and without seconds), the pie and timeline views and skin mode, and the
pie view with days of 1, 50 and 255 items (the most a file holds) and a week of seven
255-item files. Each figure is printed beside the floor's and their ratio, and the goals
beside their budgets (with the Google Benchmark results given by --benchmarks). Last,
callgrind counts the instructions of one idle tick per view.

  bench/idle_cost.py --build build-bench [--idle 60] [--runs 7] [--ticks 300]
                     [--only NAME,...] [--benchmarks FILE.json ...]

Only the Python standard library is used; X is spoken through libX11 with ctypes.
"""

import argparse
import ctypes
import ctypes.util
import glob
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

VIEWS = ["list", "pie", "timeline", "skin"]

# name -> arguments of tdmk_prepare_idle_run after the view (frames, "seconds", "week")
PROGRAMS = [
    ("list", "list", []),
    ("list SEC", "list", ["seconds"]),
    ("pie", "pie", []),
    ("timeline", "timeline", []),
    ("skin", "skin", []),
    ("pie 1", "pie", ["1"]),
    ("pie 50", "pie", ["50"]),
    ("pie 255", "pie", ["255"]),
    ("pie week", "pie", ["255", "week"]),
]
FLOOR = "Qt floor"

# ---- X11 through ctypes -------------------------------------------------------------

MAP_NOTIFY = 19
CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent),
                ("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def load_xlib():
    name = ctypes.util.find_library("X11") or "libX11.so.6"
    xlib = ctypes.CDLL(name)
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


XLIB = load_xlib()


class XWatch:
    """Watches the root window of one display for the first top-level window to be
    mapped, then pings it (_NET_WM_PING): the answer comes once the program's event loop
    has handled the window's first expose, so the window has been painted."""

    def __init__(self, display_name):
        self.dpy = XLIB.XOpenDisplay(display_name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display_name)
        self.root = XLIB.XDefaultRootWindow(self.dpy)
        # Qt sends its ping answer to the root with the structure-notify mask.
        XLIB.XSelectInput(self.dpy, self.root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
        XLIB.XFlush(self.dpy)
        self.protocols = XLIB.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        self.ping = XLIB.XInternAtom(self.dpy, b"_NET_WM_PING", 0)
        self.fd = XLIB.XConnectionNumber(self.dpy)

    def close(self):
        XLIB.XCloseDisplay(self.dpy)

    def _next(self, deadline):
        while XLIB.XPending(self.dpy) == 0:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.fd], [], [], left)
        event = XEvent()
        XLIB.XNextEvent(self.dpy, ctypes.byref(event))
        return event

    def wait_painted(self, timeout):
        deadline = time.monotonic() + timeout
        window = None
        while window is None:
            event = self._next(deadline)
            if event is None:
                return False
            if event.type == MAP_NOTIFY and event.xmap.event == self.root \
                    and not event.xmap.override_redirect:
                window = event.xmap.window
        ping = XEvent()
        ping.xclient.type = CLIENT_MESSAGE
        ping.xclient.window = window
        ping.xclient.message_type = self.protocols
        ping.xclient.format = 32
        ping.xclient.l[0] = self.ping
        ping.xclient.l[1] = 0
        ping.xclient.l[2] = window
        XLIB.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(ping))
        XLIB.XFlush(self.dpy)
        while True:
            event = self._next(deadline)
            if event is None:
                return False
            if event.type == CLIENT_MESSAGE and event.xclient.l[0] == self.ping \
                    and event.xclient.l[2] == window:
                return True


# ---- processes ----------------------------------------------------------------------

def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten",
         "tcp"], pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def cpu_seconds(pid):
    """CPU time of all live threads, from the scheduler's nanosecond counts."""
    total = 0
    for task in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            with open(task) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total / 1e9


def resident_mib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


class Instance:
    """One program on its own X server, started and timed to its first painted window."""

    def __init__(self, command, env_extra, settle):
        self.xvfb, display = start_xvfb()
        watch = XWatch(display)
        self.home = tempfile.mkdtemp(prefix="tdmk-idle-")
        env = dict(os.environ)
        env.update(env_extra)
        # A private temporary folder keeps the single-instance socket apart from any
        # Tidemark the user or another run has open.
        env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "TMPDIR": self.home})
        env.pop("WAYLAND_DISPLAY", None)
        started = time.monotonic()
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        painted = watch.wait_painted(30)
        self.startup = time.monotonic() - started
        watch.close()
        if not painted:
            self.stop()
            raise RuntimeError("no window appeared: " + " ".join(command))
        time.sleep(settle)
        self.rss = resident_mib(self.process.pid)

    def cpu(self):
        return cpu_seconds(self.process.pid)

    def stop(self):
        for process in (self.process, self.xvfb):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.home, ignore_errors=True)



# ---- measurement --------------------------------------------------------------------

def measure(programs, runs, idle, settle):
    """programs: name -> (command, env_extra). Each run starts every program one after the
    other (start-up and memory), then lets them all sit idle over the same period."""
    figures = {name: {"startup": [], "rss": [], "cpu": []} for name in programs}
    names = list(programs)
    for run in range(runs):
        # The order turns each run so that no program always starts first.
        order = names[run % len(names):] + names[:run % len(names)]
        instances = {}
        try:
            for name in order:
                command, env_extra = programs[name]
                instances[name] = Instance(command, env_extra, settle)
            before = {name: inst.cpu() for name, inst in instances.items()}
            time.sleep(idle)
            for name, inst in instances.items():
                figures[name]["cpu"].append((inst.cpu() - before[name]) * 3600 / idle)
                figures[name]["startup"].append(inst.startup * 1000)
                figures[name]["rss"].append(inst.rss)
        finally:
            for inst in instances.values():
                inst.stop()
        print("  run %d of %d done" % (run + 1, runs), file=sys.stderr)
    return figures


def warm_up(programs):
    """One start of each program that is not counted: the files come into the page cache."""
    for command, env_extra in programs.values():
        Instance(command, env_extra, 0).stop()


def callgrind_instructions(tick_binary, view, ticks, workdir):
    out = os.path.join(workdir, "callgrind.%s" % view)
    result = subprocess.run(
        ["valgrind", "--tool=callgrind", "--instr-atstart=no", "--callgrind-out-file=" + out,
         tick_binary, view, str(ticks)],
        env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), capture_output=True, text=True)
    if result.returncode != 0:
        return None
    for dump in glob.glob(out + "*"):
        with open(dump) as f:
            text = f.read()
        if "Client Request: ticks" in text:
            for line in text.splitlines():
                if line.startswith("totals:") or line.startswith("summary:"):
                    return int(line.split()[1]) / ticks
    return None



def spread(values):
    return min(values), statistics.median(values), max(values)


def ratio(value, floor):
    return value / floor if floor > 0 else float("inf")


def load_note():
    one, five, fifteen = os.getloadavg()
    return "load average %.2f %.2f %.2f on %d CPUs" % (one, five, fifteen, os.cpu_count() or 0)


def print_table(figures, runs, idle):
    floor = {key: statistics.median(values) for key, values in figures[FLOOR].items()}
    print()
    print("Idle cost: min / median / max of %d runs, %g idle seconds each; ratios of the "
          "medians to the floor's" % (runs, idle))
    print("%-10s %22s %6s %22s %6s %20s %6s" % ("", "start-up ms", "ratio", "memory MiB",
                                               "ratio", "idle CPU s/hour", "ratio"))
    for name, table in figures.items():
        startup, rss, cpu = spread(table["startup"]), spread(table["rss"]), spread(table["cpu"])
        print("%-10s %6.0f %7.0f %7.0f %6.2f %6.1f %7.1f %7.1f %6.2f %6.2f %6.2f %6.2f %6.2f" % (
            name, *startup, ratio(startup[1], floor["startup"]), *rss,
            ratio(rss[1], floor["rss"]), *cpu, ratio(cpu[1], floor["cpu"])))


def benchmark_results(paths):
    """Google Benchmark JSON files -> name -> (cpu time, real time, unit)."""
    results = {}
    for path in paths:
        with open(path) as f:
            for entry in json.load(f).get("benchmarks", []):
                if entry.get("run_type", "iteration") != "iteration" or "error_occurred" in entry:
                    continue
                results[entry["name"]] = (entry["cpu_time"], entry["real_time"],
                                          entry.get("time_unit", "ns"))
    return results


def in_unit(value, unit, wanted):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    return value * scale[unit] / scale[wanted]


def print_goals(figures, benchmarks):
    """Each goal's figure beside its budget."""
    median = {name: {key: statistics.median(values) for key, values in table.items()}
              for name, table in figures.items()}
    floor = median.get(FLOOR)
    rows = []
    if floor:
        for name in ("list", "pie"):
            if name in median:
                rows.append(("start-up, %s view / floor" % name,
                             ratio(median[name]["startup"], floor["startup"]), "x", 1.3))
        for name in ("list", "pie"):
            if name in median:
                rows.append(("memory, %s view / floor" % name,
                             ratio(median[name]["rss"], floor["rss"]), "x", 1.5))
        if "list" in median:
            rows.append(("idle CPU, list view, no seconds (floor %.2f s/h)" % floor["cpu"],
                         median["list"]["cpu"], "s/h", 1.0))
        for name in ("list SEC", "skin"):
            if name in median:
                rows.append(("idle CPU, %s / floor" % name,
                             ratio(median[name]["cpu"], floor["cpu"]), "x", 1.5))

    def bench(label, name, wanted, budget, real=False):
        if name in benchmarks:
            cpu, wall, unit = benchmarks[name]
            rows.append((label, in_unit(wall if real else cpu, unit, wanted), wanted, budget))

    bench("alarm tick to pop-up mapped (built-in sound, wall)", "BM_AlarmTickToPopupMapped/sound:0",
          "ms", 100, real=True)
    bench("alarm tick to pop-up mapped (sound file, wall)", "BM_AlarmTickToPopupMapped/sound:1",
          "ms", 100, real=True)
    for frames in (13, 50):
        bench("pie redraw through the window, %d items" % frames,
              "BM_ViewRedrawThroughWindow/pie/%d" % frames, "ms", 4)
        bench("timeline redraw through the window, %d items" % frames,
              "BM_ViewRedrawThroughWindow/timeline/%d" % frames, "ms", 4)
    bench("week count through the click, 7 files x 255 items", "BM_WeekCountThroughClick", "ms", 5)
    for view in VIEWS:
        bench("tick with a moving clock, %s" % view, "BM_ClockTickPainted/" + view, "us", 50)
    if not rows:
        return
    print()
    print("Goals")
    for label, value, unit, budget in rows:
        verdict = "met" if value <= budget else "OVER"
        print("  %-58s %9.2f %-3s budget <= %-5g %s" % (label, value, unit, budget, verdict))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build-bench", help="build folder with the bench targets")
    parser.add_argument("--idle", type=float, default=60, help="idle seconds measured per run")
    parser.add_argument("--runs", type=int, default=7, help="runs whose spread is reported")
    parser.add_argument("--settle", type=float, default=2,
                        help="seconds after the first paint before memory is read")
    parser.add_argument("--ticks", type=int, default=300,
                        help="ticks counted under callgrind per view (0: skip)")
    parser.add_argument("--only", default="",
                        help="comma-separated program names (default: all)")
    parser.add_argument("--benchmarks", nargs="*", default=[],
                        help="Google Benchmark JSON results to hold against their budgets")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    tidemark = os.path.join(build, "src", "app", "Tidemark")
    floor_binary = os.path.join(build, "bench", "tdmk_qt_floor")
    prepare = os.path.join(build, "bench", "tdmk_prepare_idle_run")
    tick_binary = os.path.join(build, "bench", "tdmk_tick_instructions")
    chosen = [p for p in PROGRAMS if not args.only or p[0] in args.only.split(",")]
    for path in (tidemark, floor_binary, prepare, tick_binary):
        if not os.access(path, os.X_OK):
            sys.exit("missing %s: build the bench targets first (scripts/bench.sh)" % path)

    print("Before: " + load_note())
    workdir = tempfile.mkdtemp(prefix="tdmk-bench-")
    try:
        programs = {FLOOR: ([floor_binary], {})}
        for index, (name, view, extra) in enumerate(chosen):
            config = os.path.join(workdir, "config%d" % index)
            env_file = os.path.join(config, "Orbelin", "Tidemark", "TidemarkEnv.dev")
            suffix = ".dtw" if "week" in extra else ".dts"
            day_file = os.path.join(workdir, "day%d%s" % (index, suffix))
            subprocess.run([prepare, env_file, day_file, view] + extra, check=True)
            programs[name] = ([tidemark, day_file], {"XDG_CONFIG_HOME": config})

        print("Measuring %d runs of %g idle seconds (this takes about %d s)..." %
              (args.runs, args.idle, args.runs * (args.idle + 3 * len(programs))),
              file=sys.stderr)
        warm_up(programs)
        figures = measure(programs, args.runs, args.idle, args.settle)
        print_table(figures, args.runs, args.idle)
        print_goals(figures, benchmark_results(args.benchmarks))

        views = [name for name, _, extra in chosen if name in VIEWS]
        if args.ticks > 0 and shutil.which("valgrind") and views:
            print()
            print("Instructions per tick with a moving clock (callgrind, %d one-second ticks "
                  "with their repaints, offscreen)" % args.ticks)
            for view in views:
                count = callgrind_instructions(tick_binary, view, args.ticks, workdir)
                print("%-10s %s" % (view, "%12.0f" % count if count is not None
                                    else "not measured"))
        print("After: " + load_note())
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
