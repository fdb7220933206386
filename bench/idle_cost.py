#!/usr/bin/env python3
"""What Tidemark costs while it sits open all day, beside a minimal Qt 6 program.

Runs the real program, each start on its own Xvfb, and reports medians of several runs:
start-up time to the first painted window, resident memory after start, and CPU time over
an idle period in the list, pie and timeline views and in skin mode. The floor is a
minimal Qt Widgets program (a label updated by a one-second timer) that this script
builds. Each figure is printed beside the floor's and their ratio. Last, callgrind counts
the instructions of one idle tick per view.

  bench/idle_cost.py --build build-bench [--idle 60] [--runs 3] [--ticks 300]

Only the Python standard library is used; X is spoken through libX11 with ctypes.
"""

import argparse
import ctypes
import ctypes.util
import glob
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

FLOOR_SOURCE = r"""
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
"""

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


def build_floor(workdir):
    source = os.path.join(workdir, "floor.cpp")
    binary = os.path.join(workdir, "qt_floor")
    with open(source, "w") as f:
        f.write(FLOOR_SOURCE)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6Widgets"], check=True,
                           capture_output=True, text=True).stdout.split()
    subprocess.run(["g++", "-std=c++20", "-O2", "-fPIC", source, "-o", binary] + flags,
                   check=True)
    return binary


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
                figures[name]["cpu"].append(inst.cpu() - before[name])
                figures[name]["startup"].append(inst.startup)
                figures[name]["rss"].append(inst.rss)
        finally:
            for inst in instances.values():
                inst.stop()
        print("  run %d of %d done" % (run + 1, runs), file=sys.stderr)
    return {name: {key: statistics.median(values) for key, values in table.items()}
            for name, table in figures.items()}


def warm_up(programs, settle):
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


def ratio(value, floor):
    return value / floor if floor > 0 else float("inf")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build-bench", help="build folder with the bench targets")
    parser.add_argument("--idle", type=float, default=60, help="idle seconds measured per run")
    parser.add_argument("--runs", type=int, default=3, help="runs whose medians are reported")
    parser.add_argument("--settle", type=float, default=2,
                        help="seconds after the first paint before memory is read")
    parser.add_argument("--ticks", type=int, default=300,
                        help="ticks counted under callgrind per view (0: skip)")
    parser.add_argument("--views", default=",".join(VIEWS))
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    tidemark = os.path.join(build, "src", "app", "Tidemark")
    prepare = os.path.join(build, "bench", "tdmk_prepare_idle_run")
    tick_binary = os.path.join(build, "bench", "tdmk_tick_instructions")
    views = [v for v in args.views.split(",") if v]
    for view in views:
        if view not in VIEWS:
            parser.error("unknown view " + view)
    for path in (tidemark, prepare, tick_binary):
        if not os.access(path, os.X_OK):
            sys.exit("missing %s: build the bench targets first (scripts/bench.sh)" % path)

    workdir = tempfile.mkdtemp(prefix="tdmk-bench-")
    try:
        programs = {"Qt floor": ([build_floor(workdir)], {})}
        for view in views:
            config = os.path.join(workdir, view)
            env_file = os.path.join(config, "Orbelin", "Tidemark", "TidemarkEnv.dev")
            day_file = os.path.join(workdir, view + ".dts")
            subprocess.run([prepare, env_file, day_file, view], check=True)
            programs[view] = ([tidemark, day_file], {"XDG_CONFIG_HOME": config})

        # Skin mode exists when the window enters it; the offscreen tick binary tells.
        skin_built = "skin" not in views or subprocess.run(
            [tick_binary, "skin", "1"], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
            capture_output=True).returncode == 0

        print("Measuring %d runs of %g idle seconds (this takes about %d s)..." %
              (args.runs, args.idle, args.runs * (args.idle + 5 * len(programs))),
              file=sys.stderr)
        warm_up(programs, args.settle)
        medians = measure(programs, args.runs, args.idle, args.settle)
        floor = medians["Qt floor"]

        print()
        print("Idle cost, medians of %d runs, %g idle seconds each (floor: minimal Qt 6 "
              "Widgets program, one-second timer updating a label)" % (args.runs, args.idle))
        print("%-10s %12s %7s %11s %7s %16s %7s" %
              ("", "start-up ms", "ratio", "memory MiB", "ratio", "idle CPU ms/min", "ratio"))
        for name, figure in medians.items():
            label = name
            if name == "skin" and not skin_built:
                label = "skin*"
            cpu_per_minute = figure["cpu"] * 60 / args.idle * 1000
            print("%-10s %12.0f %7.2f %11.1f %7.2f %16.1f %7.2f" % (
                label, figure["startup"] * 1000, ratio(figure["startup"], floor["startup"]),
                figure["rss"], ratio(figure["rss"], floor["rss"]), cpu_per_minute,
                ratio(figure["cpu"], floor["cpu"])))
        if not skin_built and "skin" in views:
            print("* the window has no skin mode yet: it started in the pie view")
        print("budgets: start-up <= 1.3, memory <= 1.5, idle CPU <= 1.5 times the floor")

        if args.ticks > 0 and shutil.which("valgrind"):
            print()
            print("Instructions per idle tick (callgrind, %d ticks with their repaints, "
                  "offscreen)" % args.ticks)
            for view in views:
                count = callgrind_instructions(tick_binary, view, args.ticks, workdir)
                print("%-10s %s" % (view, "%12.0f" % count if count is not None
                                    else "not measured (no such view)"))
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
