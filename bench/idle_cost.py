#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Tidemark costs while it sits open all day, beside a minimal Qt 6 program.

Runs the real program, each start on its own Xvfb, and reports the minimum, median and
maximum of several runs: start-up time from exec to the first mapped window (warm, and cold
with the program's files dropped from the page cache) and to the first painted one,
resident memory after start, and the CPU time of the program (all its threads, ended ones
included) and of its X server over an idle period, per hour and per tick. The programs are
the floor (bench/qt_floor.cpp, a Qt Widgets label updated by a one-second timer), Tidemark
with a realistic 13-item day in the list view (without seconds, and with them in every
view), the pie and timeline views and skin mode, the English interface with an ASCII day,
and the pie view with days of 1 and 50 items (the most a day holds: a file's further items
are dropped on reading) and a week of seven 50-item files. Each figure is printed beside
the floor's from the same run and their ratio, and the goals beside their budgets (with
the Google Benchmark results given by --benchmarks). Last, callgrind counts the
instructions per tick of the running program beside the floor's, and of one tick per view
inside one process.

  bench/idle_cost.py --build build-bench [--idle 60] [--runs 7] [--ticks 300]
                     [--running-seconds 30] [--only NAME,...] [--benchmarks FILE.json ...]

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

# name -> arguments of tdmk_prepare_idle_run after the view (frames, "seconds", "week",
# "english")
PROGRAMS = [
    ("list", "list", []),
    ("list SEC", "list", ["seconds"]),
    ("pie", "pie", []),
    ("pie SEC", "pie", ["seconds"]),
    ("timeline", "timeline", []),
    ("timeline SEC", "timeline", ["seconds"]),
    ("skin", "skin", []),
    ("list EN", "list", ["english"]),
    ("pie 1", "pie", ["1"]),
    ("pie 50", "pie", ["50"]),
    ("pie week", "pie", ["50", "week"]),
]
FLOOR = "Qt floor"
# The programs that tick every second: their idle CPU is the per-tick cost.
TICKING = ["list SEC", "pie SEC", "timeline SEC", "skin"]
# Started cold (files dropped from the page cache) beside the floor.
COLD = ["list", "pie"]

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
        """The monotonic times the first window was mapped and painted, or None."""
        deadline = time.monotonic() + timeout
        window = None
        while window is None:
            event = self._next(deadline)
            if event is None:
                return None
            if event.type == MAP_NOTIFY and event.xmap.event == self.root \
                    and not event.xmap.override_redirect:
                window = event.xmap.window
                mapped = time.monotonic()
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
                return None
            if event.type == CLIENT_MESSAGE and event.xclient.l[0] == self.ping \
                    and event.xclient.l[2] == window:
                return mapped, time.monotonic()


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
    """CPU time of the whole process so far, the threads that ended included: the kernel's
    process CPU clock of that pid (clock_getcpuclockid's encoding: ~pid << 3 | CPUCLOCK_SCHED),
    in nanoseconds. Summing the live threads instead loses an ended thread's time."""
    return time.clock_gettime_ns((~pid << 3) | 2) / 1e9


def drop_from_page_cache(paths):
    """Asks the kernel to drop the files' cached pages (those no running program maps), so
    that the next start reads them from the disk: a cold start without dropping the whole
    machine's cache."""
    for path in paths:
        try:
            fd = os.open(path, os.O_RDONLY)
        except OSError:
            continue
        try:
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        finally:
            os.close(fd)


def mapped_files(pid):
    """The files a running program maps: its code, its libraries, fonts, caches."""
    files = set()
    with open("/proc/%d/maps" % pid) as f:
        for line in f:
            fields = line.split(None, 5)
            if len(fields) == 6 and fields[5].startswith("/"):
                files.add(fields[5].strip())
    return sorted(p for p in files if os.path.isfile(p))


def resident_mib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


class Instance:
    """One program on its own X server, started and timed to its first painted window."""

    def __init__(self, command, env_extra, settle, cold=(), timeout=30):
        self.xvfb, display = start_xvfb()
        watch = XWatch(display)
        self.home = tempfile.mkdtemp(prefix="tdmk-idle-")
        runtime = os.path.join(self.home, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ)
        env.update(env_extra)
        # A private temporary folder and runtime folder per start keep the single-instance
        # socket apart from any Tidemark the user or another start has open: with the
        # caller's, every start after the first would hand its file over and exit.
        env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "TMPDIR": self.home,
                    "XDG_RUNTIME_DIR": runtime})
        env.pop("WAYLAND_DISPLAY", None)
        drop_from_page_cache(cold)
        started = time.monotonic()
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        shown = watch.wait_painted(timeout)
        watch.close()
        if shown is None:
            self.stop()
            raise RuntimeError("no window appeared: " + " ".join(command))
        self.mapped = shown[0] - started
        self.startup = shown[1] - started
        time.sleep(settle)
        self.rss = resident_mib(self.process.pid)

    def cpu(self):
        return cpu_seconds(self.process.pid)

    def server_cpu(self):
        return cpu_seconds(self.xvfb.pid)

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
    figures = {name: {"mapped": [], "startup": [], "rss": [], "cpu": [], "xcpu": []}
               for name in programs}
    names = list(programs)
    for run in range(runs):
        # The order turns each run so that no program always starts first.
        order = names[run % len(names):] + names[:run % len(names)]
        instances = {}
        try:
            for name in order:
                command, env_extra = programs[name]
                instances[name] = Instance(command, env_extra, settle)
            before = {name: (inst.cpu(), inst.server_cpu()) for name, inst in instances.items()}
            begun = time.monotonic()
            time.sleep(idle)
            slept = time.monotonic() - begun
            for name, inst in instances.items():
                table = figures[name]
                table["cpu"].append((inst.cpu() - before[name][0]) * 3600 / slept)
                table["xcpu"].append((inst.server_cpu() - before[name][1]) * 3600 / slept)
                table["mapped"].append(inst.mapped * 1000)
                table["startup"].append(inst.startup * 1000)
                table["rss"].append(inst.rss)
        finally:
            for inst in instances.values():
                inst.stop()
        print("  run %d of %d done" % (run + 1, runs), file=sys.stderr)
    return figures


def warm_up(programs):
    """One start of each program that is not counted: the files come into the page cache.
    Returns each program's mapped files, which its cold starts drop from the cache."""
    files = {}
    for name, (command, env_extra) in programs.items():
        inst = Instance(command, env_extra, 0.5)
        try:
            files[name] = mapped_files(inst.process.pid)
        finally:
            inst.stop()
    return files


def measure_cold(programs, files, runs):
    """Exec to the first mapped window with the program's files out of the page cache, each
    program in turn per run. Files another running program maps stay cached."""
    mapped = {name: [] for name in programs}
    for _ in range(runs):
        for name, (command, env_extra) in programs.items():
            inst = Instance(command, env_extra, 0, cold=files[name])
            mapped[name].append(inst.mapped * 1000)
            inst.stop()
    return mapped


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



def running_instructions(command, env_extra, seconds, workdir, name):
    """Instructions per second of the real program as it runs idle on its X server, under
    callgrind (counted from a settled window on, all threads): with a tick every second, the
    instructions of one tick with its wake, its repaint and the X requests."""
    out = os.path.join(workdir, "running.%s.callgrind" % name.replace(" ", "_"))
    inst = Instance(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + command,
                    env_extra, 5, timeout=300)
    try:
        # The program's temporary folder holds valgrind's control pipes.
        control = dict(os.environ, TMPDIR=inst.home)
        pid = str(inst.process.pid)
        subprocess.run(["callgrind_control", "-z", pid], env=control, capture_output=True,
                       check=True)
        begun = time.monotonic()
        time.sleep(seconds)
        subprocess.run(["callgrind_control", "-d", pid], env=control, capture_output=True,
                       check=True)
        elapsed = time.monotonic() - begun
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if os.path.exists(out + ".1"):
                # The dump is complete once its totals are written.
                with open(out + ".1") as f:
                    for line in f:
                        if line.startswith("summary:") or line.startswith("totals:"):
                            return int(line.split()[1]) / elapsed
            time.sleep(0.2)
        return None
    finally:
        inst.stop()


def spread(values):
    return min(values), statistics.median(values), max(values)


def ratio(value, floor):
    return value / floor if floor > 0 else float("inf")


def load_note():
    one, five, fifteen = os.getloadavg()
    return "load average %.2f %.2f %.2f on %d CPUs" % (one, five, fifteen, os.cpu_count() or 0)


def per_run_ratios(values, floors):
    """Each run's figure over the floor's of the same run."""
    return [ratio(value, floor) for value, floor in zip(values, floors)]


def print_table(figures, runs, idle):
    floor = figures[FLOOR]
    print()
    print("Idle cost: min / median / max of %d runs, %g idle seconds each; ratios of the "
          "medians to the floor's of the same run" % (runs, idle))
    print("%-13s %20s %6s %8s %6s %8s %6s %20s %6s %9s %6s" % (
        "", "exec to map ms", "ratio", "paint ms", "ratio", "MiB", "ratio",
        "idle CPU s/hour", "ratio", "X s/hour", "ratio"))
    for name, table in figures.items():
        mapped, cpu = spread(table["mapped"]), spread(table["cpu"])
        med = {key: statistics.median(values) for key, values in table.items()}
        fmed = {key: statistics.median(values) for key, values in floor.items()}
        print("%-13s %6.0f %6.0f %6.0f %6.2f %8.0f %6.2f %8.1f %6.2f %6.2f %6.2f %6.2f %6.2f "
              "%9.2f %6.2f" % (
                  name, *mapped, ratio(mapped[1], fmed["mapped"]), med["startup"],
                  ratio(med["startup"], fmed["startup"]), med["rss"],
                  ratio(med["rss"], fmed["rss"]), *cpu, ratio(cpu[1], fmed["cpu"]),
                  med["xcpu"], ratio(med["xcpu"], fmed["xcpu"])))


def print_ticks(figures):
    """The programs that tick every second: their idle CPU per second is the CPU of one tick
    as the running program pays it (the wake, the tick, the repaint, the X requests), and the
    X server's is what drawing that tick costs it."""
    floor = figures[FLOOR]
    print()
    print("CPU per one-second tick of the running program (all threads) and of its X server, "
          "min / median / max of the runs, ratios of each run's figure to the floor's")
    print("%-13s %26s %20s %26s %20s" % ("", "program us/tick", "ratio", "X server us/tick",
                                         "ratio"))
    for name in [FLOOR] + [n for n in TICKING if n in figures]:
        table = figures[name]
        own = spread([v * 1e6 / 3600 for v in table["cpu"]])
        server = spread([v * 1e6 / 3600 for v in table["xcpu"]])
        own_ratio = spread(per_run_ratios(table["cpu"], floor["cpu"]))
        server_ratio = spread(per_run_ratios(table["xcpu"], floor["xcpu"]))
        print("%-13s %8.0f %8.0f %8.0f %6.2f %6.2f %6.2f %8.0f %8.0f %8.0f %6.2f %6.2f %6.2f" % (
            name, *own, *own_ratio, *server, *server_ratio))


def print_cold(cold, runs):
    floor = cold[FLOOR]
    print()
    print("Cold start-up (the program's files dropped from the page cache), exec to the first "
          "mapped window, min / median / max of %d starts each" % runs)
    for name, values in cold.items():
        low, med, high = spread(values)
        print("%-13s %6.0f %6.0f %6.0f ms  ratio %5.2f" % (
            name, low, med, high, ratio(med, statistics.median(floor))))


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


def print_goals(figures, cold, benchmarks):
    """Each goal's figure, min / median / max, beside its budget; a ratio's spread is of each
    run's figure over the floor's of that run."""
    rows = []
    floor = figures.get(FLOOR)

    def against_floor(label, name, key, budget, source=figures):
        if floor and name in source:
            floor_values = source[FLOOR] if source is not figures else floor[key]
            values = source[name] if source is not figures else source[name][key]
            rows.append((label, spread(per_run_ratios(values, floor_values)), "x", budget))

    for name in ("list", "pie", "list EN"):
        against_floor("start-up warm, exec to map, %s / floor" % name, name, "mapped", 1.5)
    for name in COLD:
        against_floor("start-up cold, exec to map, %s / floor" % name, name, None, 2.0,
                      source=cold)
    for name in ("list", "pie"):
        against_floor("memory, %s view / floor" % name, name, "rss", 1.5)
    if floor and "list" in figures:
        rows.append(("idle CPU, list view, no seconds (floor %.2f s/h)" %
                     statistics.median(floor["cpu"]), spread(figures["list"]["cpu"]), "s/h",
                     1.0))
    for name in TICKING:
        against_floor("CPU per tick, program, %s / floor" % name, name, "cpu", 1.0)
    for name in TICKING:
        against_floor("CPU per tick, X server, %s / floor's" % name, name, "xcpu", None)

    def bench(label, name, wanted, budget, real=False):
        if name in benchmarks:
            cpu, wall, unit = benchmarks[name]
            value = in_unit(wall if real else cpu, unit, wanted)
            rows.append((label, (value, value, value), wanted, budget))

    bench("alarm tick to pop-up mapped (built-in sound, wall)", "BM_AlarmTickToPopupMapped/sound:0",
          "ms", 100, real=True)
    bench("alarm tick to pop-up mapped (sound file, wall)", "BM_AlarmTickToPopupMapped/sound:1",
          "ms", 100, real=True)
    for frames in (13, 50):
        bench("pie redraw through the window, %d items" % frames,
              "BM_ViewRedrawThroughWindow/pie/%d" % frames, "ms", 4)
        bench("timeline redraw through the window, %d items" % frames,
              "BM_ViewRedrawThroughWindow/timeline/%d" % frames, "ms", 4)
    bench("week count through the click, 7 files x 50 items", "BM_WeekCountThroughClick", "ms", 5)
    # A loop of ticks inside one process leaves out the wake and the X server: shown for
    # finding where a tick goes, held to no budget (the running program's figure above is).
    for view in VIEWS:
        bench("tick in one process, no wake, %s" % view, "BM_ClockTickPainted/" + view, "us",
              None)
    if not rows:
        return
    print()
    print("Goals (min / median / max)")
    for label, (low, med, high), unit, budget in rows:
        if budget is None:
            verdict, limit = "reported", ""
        else:
            verdict, limit = ("met" if med <= budget else "OVER"), "<= %g" % budget
        print("  %-52s %8.2f %8.2f %8.2f %-3s %-8s %s" % (label, low, med, high, unit, limit,
                                                         verdict))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build-bench", help="build folder with the bench targets")
    parser.add_argument("--idle", type=float, default=60, help="idle seconds measured per run")
    parser.add_argument("--runs", type=int, default=7, help="runs whose spread is reported")
    parser.add_argument("--settle", type=float, default=2,
                        help="seconds after the first paint before memory is read")
    parser.add_argument("--ticks", type=int, default=300,
                        help="ticks counted under callgrind per view (0: skip)")
    parser.add_argument("--running-seconds", type=float, default=30,
                        help="seconds counted under callgrind in the running program per "
                             "ticking view (0: skip)")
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
        files = warm_up(programs)
        figures = measure(programs, args.runs, args.idle, args.settle)
        cold_programs = {name: programs[name] for name in [FLOOR] + COLD if name in programs}
        cold = measure_cold(cold_programs, files, args.runs) if len(cold_programs) > 1 else {}
        print_table(figures, args.runs, args.idle)
        print_ticks(figures)
        if cold:
            print_cold(cold, args.runs)
        print_goals(figures, cold, benchmark_results(args.benchmarks))

        if args.running_seconds > 0 and shutil.which("callgrind_control"):
            print()
            print("Instructions per tick of the running program on its X server (callgrind, "
                  "all threads, %g idle seconds after the window settled)" % args.running_seconds)
            counts = {}
            for name in [FLOOR] + [n for n in TICKING if n in programs]:
                command, env_extra = programs[name]
                counts[name] = running_instructions(command, env_extra, args.running_seconds,
                                                    workdir, name)
            for name, count in counts.items():
                if count is None:
                    print("%-13s not measured" % name)
                else:
                    print("%-13s %9.0f  ratio %5.2f" % (
                        name, count, ratio(count, counts[FLOOR] or 0)))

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
