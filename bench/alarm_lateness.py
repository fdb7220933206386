#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How late an alarm reaches the user: from the alarm's second (the turn of the minute an
item ends on, on the real clock) to the pop-up mapped (the X server's MapNotify, seen on the
root window) and to the first audible sample on a PulseAudio null sink's monitor.

   bench/alarm_lateness.py --build BUILD [--alarms N] [--nice 0 --nice 10]

The real program runs on its own Xvfb and sound server at each nice level (both at once), on a
day of one-minute items ending on the next N minutes, with a pop-up and a sound at each end.
After each alarm the pop-up is closed with Esc (which stops the sound); the last sound plays
to its end, and the main thread's wakes are counted over the minute after. The run's first alarm
loads the sound output, so it is reported on its own; the others as min / median / max.
Goals: pop-up within 15 ms, sound within 60 ms."""

import argparse
import array
import ctypes
import os
import select
import statistics
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import harness  # noqa: E402

POPUP_GOAL_MS = 15
SOUND_GOAL_MS = 60
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
POPUP_SIZE = (300, 180)


class MapWatch:
    """The wall-clock moments at which pop-up-sized windows were mapped."""

    def __init__(self, desktop):
        self.moments = []
        self.lock = threading.Lock()
        self.xlib, self.display = desktop._xlib()
        x = self.xlib
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        x.XPending.argtypes = x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XSelectInput(self.display, x.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        x.XFlush(self.display)
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def stop(self):
        """Closes the connection before the X server goes (Xlib ends a program whose server
        went away)."""
        self.stopping.set()
        self.thread.join()

    def _run(self):
        event = (ctypes.c_long * 24)()
        connection = self.xlib.XConnectionNumber(self.display)
        while not self.stopping.is_set():
            if not self.xlib.XPending(self.display):
                select.select([connection], [], [], 0.1)
                continue
            self.xlib.XNextEvent(self.display, event)
            seen = time.time()
            if event[0] & 0xFFFFFFFF != MAP_NOTIFY:
                continue
            # XMapEvent: type, serial, send_event, display, event, window, override_redirect.
            window = ctypes.c_ulong(event[5]).value
            root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
            width, height, border, depth = (ctypes.c_uint() for _ in range(4))
            if self.xlib.XGetGeometry(self.display, window, ctypes.byref(root), ctypes.byref(x),
                                      ctypes.byref(y), ctypes.byref(width),
                                      ctypes.byref(height), ctypes.byref(border),
                                      ctypes.byref(depth)) and \
                    (width.value, height.value) == POPUP_SIZE:
                with self.lock:
                    self.moments.append(seen)
        self.xlib.XCloseDisplay(self.display)

    def first_after(self, moment):
        with self.lock:
            return next((m for m in self.moments if m >= moment - 1.0), None)


class TimedRecording:
    """The sink's monitor read in small pieces, each piece stamped with the wall clock."""

    RATE = 44100

    def __init__(self, desktop, sink):
        self.pieces = []  # (wall clock at arrival, samples)
        self.lock = threading.Lock()
        self.parec = subprocess.Popen(
            ["parec", "--device=%s.monitor" % sink, "--raw", "--format=s16le",
             "--rate=%d" % self.RATE, "--channels=1", "--latency-msec=2"],
            env=desktop.env(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        desktop.services.append(self.parec)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            chunk = self.parec.stdout.read1(4096)
            if not chunk:
                return
            arrived = time.time()
            samples = array.array("h", chunk[: len(chunk) // 2 * 2])
            with self.lock:
                self.pieces.append((arrived, samples))

    def silent_since(self, moment, threshold=300):
        """Whether nothing louder than threshold arrived after moment (and something did)."""
        with self.lock:
            later = [samples for arrived, samples in self.pieces if arrived >= moment]
        return bool(later) and all(abs(v) <= threshold for samples in later for v in samples)

    def first_sound_after(self, moment, threshold=300):
        """When the first sample louder than threshold was played, after moment - 1 s: its
        piece's arrival less the samples that followed it in the piece."""
        with self.lock:
            pieces = list(self.pieces)
        for arrived, samples in pieces:
            if arrived < moment - 1.0:
                continue
            for i, value in enumerate(samples):
                if abs(value) > threshold:
                    return arrived - (len(samples) - i) / self.RATE
        return None


def make_binaries(build, nice):
    binaries = {
        "tidemark": os.path.join(build, "src", "app", "Tidemark"),
        "tdmk": os.path.join(build, "src", "tdmk_cli", "tdmk"),
        "env_writer": os.path.join(build, "tests", "e2e", "e2e_env_writer"),
        "workdir": os.path.join(build, "bench", "alarm_lateness"),
    }
    for program in ("tidemark", "tdmk", "env_writer"):
        if not os.access(binaries[program], os.X_OK):
            sys.exit("missing program: " + binaries[program])
    return binaries


def niced_program(desktop, program, nice):
    """A starter that runs the program at a nice level (every thread, from its start)."""
    path = os.path.join(desktop.root, "tidemark-nice")
    with open(path, "w", encoding="utf-8") as out:
        out.write('#!/bin/sh\nexec nice -n %d "%s" "$@"\n' % (nice, program))
    os.chmod(path, 0o755)
    return path


def main_thread_wakes(pid):
    """How often the program's main thread has been switched out so far."""
    with open("/proc/%d/task/%d/status" % (pid, pid), encoding="utf-8") as status:
        fields = dict(line.split(":", 1) for line in status if ":" in line)
    return int(fields["voluntary_ctxt_switches"]) + int(fields["nonvoluntary_ctxt_switches"])


def measure(build, nice, alarms, lead_in, results, wakes):
    binaries = make_binaries(build, nice)
    desktop = harness.Desktop("nice%d" % nice, binaries, None, "en")
    maps = None
    try:
        desktop.start_sound_server()
        recording = TimedRecording(desktop, "t")
        maps = MapWatch(desktop)
        # The first alarm lead_in seconds or more from now, on a minute's turn.
        now = time.time()
        first = (int(now + lead_in) // 60 + 1) * 60
        local = time.localtime(first)
        minute = local.tm_hour * 60 + local.tm_min
        if minute + alarms >= 24 * 60:
            raise RuntimeError("the items would pass midnight: run after 00:%02d" % alarms)
        rows = [("00:00", "%d:%02d" % divmod(minute - 1, 60), "Free")]
        for i in range(alarms):
            start = minute - 1 + i
            rows.append(("%02d:%02d" % divmod(start, 60), "0:01", "Item%d" % (i + 1)))
        rest = 24 * 60 - (minute - 1 + alarms)
        rows.append(("%02d:%02d" % divmod(minute - 1 + alarms, 60), "%d:%02d" % divmod(rest, 60),
                     "Free"))
        day = harness.make_day(desktop, "lateness", rows)
        desktop.write_env("--popup", "--sound", "--alarm", "0", "--english", "--recent", day)
        desktop.bin["tidemark"] = niced_program(desktop, binaries["tidemark"], nice)
        desktop.start()
        desktop.main_window()
        for i in range(alarms):
            due = first + 60 * i
            popup = desktop.wait_for(lambda: [w for w in desktop.windows(".*")
                                              if (w[4], w[5]) == POPUP_SIZE and w[1]],
                                     "the pop-up of alarm %d" % (i + 1), timeout=90)[0]
            desktop.wait_for(lambda: recording.first_sound_after(due) is not None,
                             "the sound of alarm %d" % (i + 1), timeout=30)
            mapped, heard = maps.first_after(due), recording.first_sound_after(due)
            results.append((nice, i, (mapped - due) * 1000 if mapped else None,
                            (heard - due) * 1000))
            if i + 1 < alarms:
                desktop.key(popup[0], "Escape")
                desktop.wait_gone(popup[0])
        # The last sound plays to its end; then the minute after it, with nothing shown
        # changing but the clock.
        desktop.wait_for(lambda: recording.silent_since(time.time() - 1.0), "the sound to end",
                         timeout=60)
        program = desktop.apps[-1].pid
        before = main_thread_wakes(program)
        time.sleep(60)  # the window measured, not a wait for an event
        wakes[nice] = main_thread_wakes(program) - before
    finally:
        if maps is not None:
            maps.stop()
        desktop.close()


def summary(label, values, goal):
    if not values:
        return "%-34s none measured" % label
    met = "met" if max(values) <= goal else "NOT met"
    return "%-34s min %6.1f  median %6.1f  max %6.1f ms  (goal <= %d ms: %s)" % (
        label, min(values), statistics.median(values), max(values), goal, met)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--alarms", type=int, default=6, help="alarms per nice level")
    parser.add_argument("--nice", type=int, action="append", help="nice levels (0 and 10)")
    parser.add_argument("--lead-in", type=int, default=20,
                        help="seconds at least from the start to the first alarm")
    args = parser.parse_args()
    levels = args.nice or [0, 10]
    results = []
    wakes = {}
    errors = []

    def run(level):
        try:
            measure(os.path.abspath(args.build), level, args.alarms, args.lead_in, results,
                    wakes)
        except Exception as error:  # noqa: BLE001 - told with the level it ended
            errors.append("nice %d: %s" % (level, error))

    print("Alarm lateness: load %s on %d CPUs" % (
        " ".join(open("/proc/loadavg").read().split()[:3]), os.cpu_count()))
    threads = [threading.Thread(target=run, args=(level,)) for level in levels]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for level in levels:
        mine = sorted((r for r in results if r[0] == level), key=lambda r: r[1])
        if not mine:
            continue
        first = mine[0]
        later = mine[1:]
        print("nice %+d, the run's first alarm: pop-up %s ms, sound %.1f ms" % (
            level, "%.1f" % first[2] if first[2] is not None else "?", first[3]))
        print("  " + summary("nice %+d, pop-up mapped (%d alarms)" % (level, len(later)),
                             [r[2] for r in later if r[2] is not None], POPUP_GOAL_MS))
        print("  " + summary("nice %+d, sound audible (%d alarms)" % (level, len(later)),
                             [r[3] for r in later], SOUND_GOAL_MS))
        if level in wakes:
            print("  nice %+d, main-thread wakes in the minute after the sound ended: %d "
                  "(Qt Multimedia's 20 ms push timer still running would be about 3000)"
                  % (level, wakes[level]))
    for error in errors:
        print("alarm lateness: " + error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
