# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared harness of the end-to-end journeys.

Each journey runs the real Tidemark binary on its own Xvfb display, with its own home,
config and temporary folders, and drives it with xdotool as a user would. A journey runs
twice: bare (no window manager) and under openbox (`journey.py BUILD_DIR --wm openbox`),
where windows get frames and the window manager places them. Windows are found by name
and geometry, keys go to the window that has the input focus (set with windowfocus), and
screenshots are taken of the root window. Steps wait for the window, file or pixel that
proves them, never for a fixed time, so a busy machine only makes a journey slower.
A failing journey leaves its screenshots in its folder under the build tree (a passing one
too when TIDEMARK_E2E_KEEP_SCREENSHOTS is set).
"""

import array
import ctypes
import ctypes.util
import glob
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import traceback

SKIP = 77
# The main window's name: "Tidemark", or "TITLE — FILE.dts — Tidemark" with a file open, and
# a "*" after the file name (or after "Tidemark") while the day is not saved.
MAIN_WINDOW_NAME = r"Tidemark\*?$"
FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1"
SCREEN = (1366, 768)


class Skip(Exception):
    """The journey's feature is not in this build."""


class JourneyFailure(AssertionError):
    pass


def check(condition, what):
    if not condition:
        raise JourneyFailure(what)


class Desktop:
    """One Xvfb display with a fresh user: HOME, XDG_CONFIG_HOME, TMPDIR and runtime dir."""

    def __init__(self, name, binaries, window_manager=None, language="ja"):
        self.name = name
        # The desktop's locale: Tidemark's first start follows it.
        self.language = language
        self.bin = binaries
        self.window_manager = window_manager
        self.root = os.path.join(binaries["workdir"], name)
        shutil.rmtree(self.root, ignore_errors=True)
        self.home = os.path.join(self.root, "home")
        self.shots = os.path.join(self.root, "screenshots")
        for d in (self.home, self.shots, os.path.join(self.root, "tmp"),
                  os.path.join(self.root, "runtime")):
            os.makedirs(d, mode=0o700, exist_ok=True)
        self.config = os.path.join(self.home, ".config")
        self.env_file = os.path.join(self.config, "Orbelin", "Tidemark", "TidemarkEnv.dev")
        self.apps = []
        self.shot_count = 0
        self.xvfb = None
        self.wm = None
        self.bus_address = None
        self.system_bus_address = None
        self.services = []
        self.sound_server = None
        self.display = None
        self._start_xvfb()
        if window_manager == "openbox":
            self._start_openbox()

    def program_env(self, extra=None):
        """The environment of Tidemark's programs: the desktop's interface language
        (LANGUAGE; the C locale stays C.UTF-8, which every machine has)."""
        env = {"LANGUAGE": self.language}
        env.update(extra or {})
        return self.env(env)

    def says(self, japanese, english):
        """The text Tidemark shows in this desktop's language."""
        return japanese if self.language == "ja" else english

    # ---- X server and environment -------------------------------------------------
    def _start_xvfb(self):
        self.xvfb, number = start_announcing(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten",
             "tcp", "-noreset"], None, "Xvfb")
        check(number.isdigit(), "Xvfb did not start")
        self.display = ":" + number

    def _start_openbox(self):
        openbox = shutil.which("openbox")
        check(openbox is not None, "openbox is not installed (scripts/setup.sh installs it)")
        log = open(os.path.join(self.root, "openbox.log"), "wb")
        self.wm = subprocess.Popen([openbox, "--sm-disable"], env=self.env(), cwd=self.home,
                                   stdout=log, stderr=subprocess.STDOUT)
        # A window manager announces itself on the root window once it manages the screen.
        self.wait_for(lambda: "window id #" in self.run(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check_rc=False).stdout,
            "openbox to manage the screen", 30)

    def env(self, extra=None):
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.display,
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config,
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_RUNTIME_DIR": os.path.join(self.root, "runtime"),
            # The single-instance socket and its lock live in the private runtime folder.
            "TMPDIR": os.path.join(self.root, "tmp"),
            # The tools (xdotool's title patterns) need an installed UTF-8 locale.
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "0",
            "NO_AT_BRIDGE": "1",
        }
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        if self.system_bus_address:
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self.system_bus_address
        env.update(extra or {})
        return env

    def _start_bus(self, what):
        """A private message bus; its address."""
        check(shutil.which("dbus-daemon") is not None,
              "dbus-daemon is not installed (scripts/setup.sh installs it)")
        bus, address = start_announcing(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         "--print-address={fd}"], self.env(), what)
        self.services.append(bus)
        return address

    def start_session_bus(self):
        """A private session bus for this desktop; later programs find it in env()."""
        self.bus_address = self._start_bus("the session bus")

    def start_system_bus(self):
        """A private bus that this desktop's programs take for the system bus (a session
        bus's rules: the system bus's need root); later programs find it in env()."""
        self.system_bus_address = self._start_bus("the system bus")

    def bus_call(self, address, destination, path, method, *args):
        """A method call on a bus with gdbus; its reply as gdbus prints it."""
        check(shutil.which("gdbus") is not None,
              "gdbus is not installed (scripts/setup.sh installs it)")
        return self.run("gdbus", "call", "--address", address, "--dest", destination,
                        "--object-path", path, "--method", method, *args).stdout.strip()

    def start_sound_server(self):
        """A private PulseAudio server whose only output is a null sink, found by later
        programs through this desktop's runtime folder; a SinkRecording of it."""
        for tool in ("pulseaudio", "pactl", "parec"):
            if shutil.which(tool) is None:
                raise Skip(tool + " is not installed (scripts/setup.sh installs it)")
        log = os.path.join(self.root, "pulse.log")
        # -D returns once the daemon runs (no pipes: the daemon would hold them open); its
        # pid file lets close() end it.
        started = subprocess.run(
            ["pulseaudio", "-n", "-D", "--exit-idle-time=-1", "--use-pid-file=yes",
             "--log-target=file:" + log, "--load=module-native-protocol-unix",
             "--load=module-null-sink sink_name=t rate=44100"],
            env=self.env(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, timeout=60)
        if started.returncode != 0:
            raise Skip("PulseAudio does not start here (see %s)" % log)
        self.wait_for(lambda: self.run("pactl", "info", check_rc=False).returncode == 0,
                      "the sound server to answer")
        with open(os.path.join(self.env()["XDG_RUNTIME_DIR"], "pulse", "pid")) as pid:
            self.sound_server = int(pid.read().strip())
        self.run("pactl", "set-default-sink", "t")
        return SinkRecording(self, "t")

    def stop_sound_server(self):
        """Ends the sound server, as a crash or a restart of it would, and waits until it
        has gone."""
        os.kill(self.sound_server, signal.SIGTERM)
        self.wait_for(lambda: not os.path.exists("/proc/%d" % self.sound_server),
                      "the sound server to end")
        self.sound_server = None

    def start_service(self, *cmd):
        """A helper program (notification server, tray) ended with the desktop."""
        log = open(os.path.join(self.root, os.path.basename(cmd[0]) + ".log"), "wb")
        service = subprocess.Popen(list(cmd), env=self.env(), cwd=self.home, stdout=log,
                                   stderr=subprocess.STDOUT)
        self.services.append(service)
        return service

    def close(self):
        for app in self.apps:
            if app.poll() is None:
                app.terminate()
                try:
                    app.wait(5)
                except subprocess.TimeoutExpired:
                    app.kill()
                    app.wait()
        # Newest first: the programs on the bus before the bus itself.
        for service in reversed(self.services):
            if service.poll() is None:
                service.terminate()
                try:
                    service.wait(5)
                except subprocess.TimeoutExpired:
                    service.kill()
                    service.wait()
        if self.sound_server:
            try:
                os.kill(self.sound_server, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if self.wm and self.wm.poll() is None:
            self.wm.terminate()
            self.wm.wait()
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            self.xvfb.wait()

    # ---- programs ---------------------------------------------------------------------
    def start(self, args=(), faketime=None, faketime_file=None, env=None):
        """Starts Tidemark; faketime is a FAKETIME value such as "@2026-12-16 10:19:00 x10";
        env adds variables (a session manager's address).
        With faketime_file the faked time is read from that file at every look at the
        clock, so the journey can move it; timers keep the real monotonic clock, as they do
        across a real suspend."""
        extra = dict(env or {})
        if faketime or faketime_file:
            check(os.path.exists(FAKETIME_LIB), "libfaketime is not installed")
            extra = {"LD_PRELOAD": FAKETIME_LIB, "FAKETIME_NO_CACHE": "1"}
        if faketime:
            extra["FAKETIME"] = faketime
        if faketime_file:
            extra.update({"FAKETIME_TIMESTAMP_FILE": faketime_file,
                          "FAKETIME_DONT_FAKE_MONOTONIC": "1"})
        log = open(os.path.join(self.root, "tidemark-%d.log" % len(self.apps)), "wb")
        app = subprocess.Popen([self.bin["tidemark"], *args], env=self.program_env(extra),
                               cwd=self.home, stdout=log, stderr=subprocess.STDOUT)
        self.apps.append(app)
        return app

    def run(self, *cmd, check_rc=True):
        result = subprocess.run(list(cmd), env=self.env(), capture_output=True, text=True,
                                timeout=60)
        if check_rc and result.returncode != 0:
            raise JourneyFailure("%s failed (%d): %s" % (cmd[0], result.returncode,
                                                          result.stderr.strip()))
        return result

    def write_env(self, *options):
        self.run(self.bin["env_writer"], self.env_file, *options)

    # ---- windows ----------------------------------------------------------------------
    def xdo(self, *args):
        return self.run("xdotool", *map(str, args), check_rc=False).stdout

    def windows(self, name=".*"):
        """Visible windows whose name matches: list of (id, name, x, y, width, height), the
        client area's place on the screen (xwininfo's: xdotool's getwindowgeometry adds a
        reparented window's offset in its frame twice)."""
        found = []
        for wid in self.xdo("search", "--onlyvisible", "--name", name).split():
            title = self.xdo("getwindowname", wid).rstrip("\n")
            info = self.run("xwininfo", "-id", wid, check_rc=False).stdout
            values = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)",
                                     info, re.M))
            if len(values) == 4:
                found.append((wid, title, int(values["Absolute upper-left X"]),
                              int(values["Absolute upper-left Y"]), int(values["Width"]),
                              int(values["Height"])))
        return found

    def frame_extents(self, wid):
        """(left, right, top, bottom) of the frame the window manager put around wid; zeros
        for a window without a frame (or without a window manager)."""
        out = self.run("xprop", "-id", str(wid), "_NET_FRAME_EXTENTS", check_rc=False).stdout
        values = re.findall(r"-?\d+", out.partition("=")[2])
        return tuple(int(v) for v in values[:4]) if len(values) >= 4 else (0, 0, 0, 0)

    def frame_position(self, window):
        """Top-left corner of a window's frame (its client corner without a frame)."""
        left, _, top, _ = self.frame_extents(window[0])
        return window[2] - left, window[3] - top

    def wait_for(self, condition, what, timeout=30.0, interval=0.2):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise JourneyFailure("timed out waiting for " + what)
            time.sleep(interval)

    def wait_window(self, name, timeout=30.0, size=None):
        """The first visible window named `name` (a regular expression), optionally of
        the given size."""
        def find():
            for window in self.windows(name):
                if size is None or (window[4], window[5]) == size:
                    return window
            return None
        return self.wait_for(find, "a window named %r" % name, timeout)

    def wait_gone(self, wid, timeout=30.0):
        self.wait_for(lambda: wid not in self.xdo("search", "--onlyvisible", "--name", ".*")
                      .split(), "window %s to close" % wid, timeout)

    def main_window(self, timeout=30.0):
        """The main window: the visible Tidemark window of the main window's size."""
        def find():
            mains = [w for w in self.windows(MAIN_WINDOW_NAME) if w[4] >= 900]
            return mains[0] if mains else None
        return self.wait_for(find, "the main window", timeout)

    def dialog(self, title, timeout=30.0):
        """A dialog, message box or file dialog by its exact title (the name X reports,
        compared here: xdotool's pattern match is looser)."""
        def find():
            found = [w for w in self.windows(re.escape(title)) if w[1] == title]
            return found[0] if found else None
        return self.wait_for(find, "a window titled %r" % title, timeout)

    def open_menu(self, wid, keys):
        """Opens a menu with its keys (alt+f) and waits until its pop-up is on the screen,
        so that the next key goes to the menu and not to the window under it."""
        before = {w[0] for w in self.windows()}
        self.key(wid, keys)
        return self.wait_for(
            lambda: [w for w in self.windows() if w[0] not in before and w[1] and w[4] < 900],
            "the menu opened with " + keys)[0]

    # ---- input ------------------------------------------------------------------------
    def focus(self, wid):
        self.xdo("windowfocus", "--sync", wid)
        time.sleep(0.1)

    def key(self, wid, *keys):
        self.focus(wid)
        for k in keys:
            self.xdo("key", "--clearmodifiers", k)
            time.sleep(0.15)

    def press(self, *keys):
        """Keys to whatever holds the keyboard now (an open menu grabs it)."""
        for k in keys:
            self.xdo("key", "--clearmodifiers", k)

    def type(self, wid, text):
        self.focus(wid)
        self.xdo("type", "--delay", "30", text)
        time.sleep(0.2)

    def click(self, wid, x, y, button=1, double=False):
        """Clicks at (x, y) inside window wid's client area."""
        self.xdo("mousemove", "--window", wid, x, y)
        time.sleep(0.1)
        if double:
            self.xdo("click", "--repeat", "2", "--delay", "80", button)
        else:
            self.xdo("click", button)
        time.sleep(0.3)

    def _xlib(self):
        """libX11 through ctypes and a connection to this desktop's display."""
        xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XGetSelectionOwner.restype = ctypes.c_ulong
        xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                    ctypes.c_void_p]
        xlib.XFlush.argtypes = xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = xlib.XOpenDisplay(self.display.encode())
        check(display, "cannot open display " + self.display)
        return xlib, display

    def selection_owner(self, selection):
        """The window owning an X selection (such as a system tray's), 0 for none."""
        xlib, display = self._xlib()
        owner = xlib.XGetSelectionOwner(display, xlib.XInternAtom(display, selection.encode(), 0))
        xlib.XCloseDisplay(display)
        return owner

    def request_close(self, wid):
        """Asks a window to close as a window manager's close button does (WM_DELETE_WINDOW),
        also on a desktop without a window manager."""
        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

        xlib, display = self._xlib()
        event = Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = int(wid)
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        xlib.XSendEvent(display, int(wid), 0, 0, ctypes.byref(event))
        xlib.XFlush(display)
        xlib.XCloseDisplay(display)

    def clipboard(self):
        return self.run("xclip", "-o", "-selection", "clipboard", check_rc=False).stdout

    # ---- screenshots ------------------------------------------------------------------
    def screenshot(self, label):
        self.shot_count += 1
        path = os.path.join(self.shots, "%02d-%s.png" % (self.shot_count, label))
        self.run("import", "-window", "root", path, check_rc=False)
        return path

    def grab(self):
        """The screen as (width, height, rgb bytes), read from a PPM."""
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              env=self.env(), capture_output=True, timeout=30).stdout
        parts = data.split(maxsplit=4)
        width, height = int(parts[1]), int(parts[2])
        return width, height, parts[4][: width * height * 3]

    @staticmethod
    def pixel(image, x, y):
        width, _, rgb = image
        i = (y * width + x) * 3
        return rgb[i], rgb[i + 1], rgb[i + 2]

    @staticmethod
    def client_pixel(image, window, x, y):
        """The screen pixel at (x, y) of a window's client area."""
        return Desktop.pixel(image, window[2] + x, window[3] + y)


class SinkRecording:
    """What a sound server's sink plays, recorded from its monitor as 16-bit mono."""

    RATE = 44100

    def __init__(self, desktop, sink):
        self.data = bytearray()
        self.lock = threading.Lock()
        self.parec = subprocess.Popen(
            ["parec", "--device=%s.monitor" % sink, "--raw", "--format=s16le",
             "--rate=%d" % self.RATE, "--channels=1", "--latency-msec=20"],
            env=desktop.env(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        desktop.services.append(self.parec)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            chunk = self.parec.stdout.read1(8192)
            if not chunk:
                return
            with self.lock:
                self.data += chunk

    def clear(self):
        with self.lock:
            self.data = bytearray()

    def rms(self, seconds):
        """Loudness of the last `seconds` recorded (full scale 1); 0 before there are any."""
        with self.lock:
            frames = len(self.data) // 2
            count = min(frames, int(self.RATE * seconds))
            if count == 0 or frames < count:
                return 0.0
            samples = array.array("h", bytes(self.data[2 * (frames - count):2 * frames]))
        return math.sqrt(sum(v * v for v in samples) / count) / 32768.0

    def sounding(self):
        return self.rms(0.25) > 0.02

    def silent(self):
        with self.lock:
            enough = len(self.data) // 2 >= self.RATE // 4
        return enough and self.rms(0.25) < 0.001


def start_announcing(cmd, env, what):
    """Starts a server that writes where it listens to a file descriptor given on its
    command line ("{fd}" in cmd: Xvfb's display number, dbus-daemon's address); the
    process and that line."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen([part.replace("{fd}", str(write_end)) for part in cmd],
                               pass_fds=(write_end,), env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    os.close(write_end)
    line = b""
    deadline = time.monotonic() + 20
    while not line.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_end, 256)
        if not chunk:
            break
        line += chunk
    os.close(read_end)
    check(line.strip() != b"", what + " did not start")
    return process, line.strip().decode()


def window_manager_from_argv():
    """None, or the window manager named by `--wm NAME` after the build folder."""
    if "--wm" in sys.argv[2:]:
        return sys.argv[sys.argv.index("--wm") + 1]
    return None


def binaries_from_argv():
    """Journeys are run as: journey.py BUILD_DIR [--wm openbox] (paths of the built
    programs follow from BUILD_DIR). With TIDEMARK_E2E_INSTALLED_BIN set to an installed
    (or unpacked) package's bin folder, the journey runs its `tidemark` and `tdmk` instead;
    the test helpers still come from BUILD_DIR."""
    build = os.path.abspath(sys.argv[1])
    installed = os.environ.get("TIDEMARK_E2E_INSTALLED_BIN")
    return {
        "tidemark": os.path.join(installed, "tidemark") if installed
        else os.path.join(build, "src", "app", "Tidemark"),
        "tdmk": os.path.join(installed, "tdmk") if installed
        else os.path.join(build, "src", "tdmk_cli", "tdmk"),
        "env_writer": os.path.join(build, "tests", "e2e", "e2e_env_writer"),
        "workdir": os.path.join(build, "tests", "e2e", "journeys"),
    }


def run_journey(name, body, language="ja"):
    """Runs body(desktop) on a desktop in `language` ("ja" or "en"); exit 0 passed,
    1 failed (screenshots kept), 77 skipped."""
    binaries = binaries_from_argv()
    for program in ("tidemark", "tdmk", "env_writer"):
        if not os.access(binaries[program], os.X_OK):
            print("missing program: " + binaries[program])
            sys.exit(1)
    window_manager = window_manager_from_argv()
    desktop = None
    try:
        folder = name + ("_" + window_manager if window_manager else "")
        desktop = Desktop(folder, binaries, window_manager, language)
        body(desktop)
    except Skip as skip:
        print("SKIPPED: %s" % skip)
        code = SKIP
    except Exception:  # noqa: BLE001 - any failure ends the journey with its screenshot
        traceback.print_exc()
        if desktop is not None:
            print("screenshot: " + desktop.screenshot("failure"))
            print("journey folder: " + desktop.root)
        code = 1
    else:
        code = 0
        if desktop is not None and not os.environ.get("TIDEMARK_E2E_KEEP_SCREENSHOTS"):
            shutil.rmtree(desktop.shots, ignore_errors=True)
    finally:
        if desktop is not None:
            desktop.close()
    sys.exit(code)


def stop_app(desktop, app, main_wid):
    """Closes the main window as a user does (Alt+F4 needs a window manager: the File
    menu's Exit, Ctrl+Q is not bound) and waits for the process to end."""
    desktop.open_menu(main_wid, "alt+f")
    desktop.press("x")
    try:
        app.wait(60)
    except subprocess.TimeoutExpired:
        raise JourneyFailure("Tidemark did not exit after File > Exit")
    return app.returncode


def terminate(app):
    if app.poll() is None:
        app.send_signal(signal.SIGTERM)
        app.wait(10)


def make_day(desktop, name, rows, title="Day"):
    """Writes a schedule file from (start, duration, item) rows with tdmk; its path."""
    csv_path = os.path.join(desktop.home, name + ".csv")
    with open(csv_path, "w", encoding="utf-8", newline="") as out:
        out.write("Start,Duration,Item\r\n")
        for start, duration, item in rows:
            out.write("%s,%s,%s\r\n" % (start, duration, item))
    path = os.path.join(desktop.home, name + ".dts")
    desktop.run(desktop.bin["tdmk"], "import", csv_path, "-o", path, "--title", title)
    return path


def add_item(desktop, wid, row, name):
    """In scheduling mode: the Add button's new item, at `row`, named `name`."""
    from ui_map import ADD_BUTTON, cell
    desktop.click(wid, *ADD_BUTTON)
    desktop.click(wid, *cell(row, "item"))
    desktop.key(wid, "Return")
    desktop.type(wid, name)
    desktop.key(wid, "Return")


def recovery_copies(desktop):
    """The recovery copies of unsaved days left in the state folder."""
    return glob.glob(os.path.join(desktop.home, ".local", "state", "tidemark", "*.recovery"))


def names_in_recovery_copy(desktop, path):
    """The item names a recovery copy holds, read by tdmk from the day image after its
    header."""
    with open(path, "rb") as f:
        image = f.read()
    day = image.split(b"\n", 3)[3]
    scratch = os.path.join(desktop.root, "copy.dts")
    with open(scratch, "wb") as f:
        f.write(day)
    shown = desktop.run(desktop.bin["tdmk"], "show", scratch).stdout
    return {line.split()[3] for line in shown.splitlines() if line[:2].isdigit()}


def shown_rows(desktop):
    """How many list rows hold a frame: used rows are painted white, the rest grey."""
    from ui_map import cell
    main = desktop.main_window()
    image = desktop.grab()
    count = 0
    while count < 20 and desktop.client_pixel(image, main,
                                              *cell(count + 1, "memo")) == (255, 255, 255):
        count += 1
    return count
