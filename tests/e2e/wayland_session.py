#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tidemark in a Wayland session: a headless sway with Xwayland, run by an unprivileged
user in a session of its own (as root the journey uses a system user of its own).
- Started as the session starts programs, Tidemark runs through Xwayland (its window is
  an X window of class Tidemark).
- A second start, while another program has the focus, opens its file in the running
  window and brings that window to the front.
- Asked to run natively (QT_QPA_PLATFORM=wayland), the window's app id is the desktop
  entry's, and an alarm's pop-up comes to the front.
Exit 77 when sway, Xwayland or Qt's Wayland plugin is missing."""

import json
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import harness
from harness import check

USER = "tidemark-wayland"
APP_ID = "org.orbelin.tidemark"
POPUP_SIZE = (300, 180)
WAYLAND_PLUGIN = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so"


def session_user():
    """The user the session runs as: this one, or as root a system user of the journey's."""
    if os.geteuid() != 0:
        return pwd.getpwuid(os.geteuid()).pw_name
    try:
        pwd.getpwnam(USER)
    except KeyError:
        subprocess.run(["useradd", "--system", "--no-create-home", "--shell",
                        "/usr/sbin/nologin", USER], check=True)
    return USER


class SwaySession:
    """A headless sway of its own, with Xwayland started at once."""

    def __init__(self, binaries):
        self.user = session_user()
        self.bin = binaries
        os.makedirs(binaries["workdir"], exist_ok=True)
        self.root = tempfile.mkdtemp(prefix="wayland_session.", dir=binaries["workdir"])
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "runtime")
        for folder in (self.home, self.runtime, os.path.join(self.root, "tmp")):
            os.makedirs(folder, mode=0o700)
        self.config = os.path.join(self.home, ".config")
        self.env_file = os.path.join(self.config, "Orbelin", "Tidemark", "TidemarkEnv.dev")
        with open(os.path.join(self.root, "sway.config"), "w", encoding="utf-8") as out:
            # Floating, as on the desktops that place windows freely, and a program that asks
            # to be brought forward is, as those desktops grant a start's request.
            out.write("xwayland force\noutput HEADLESS-1 resolution %dx%d\n"
                      "for_window [app_id=\"%s\"] floating enable\n"
                      "focus_on_window_activation focus\n" % (*harness.SCREEN, APP_ID))
        self.sway = None

    def give_to_user(self):
        entry = pwd.getpwnam(self.user)
        for folder, _, files in os.walk(self.root):
            os.chown(folder, entry.pw_uid, entry.pw_gid)
            for name in files:
                os.chown(os.path.join(folder, name), entry.pw_uid, entry.pw_gid)

    def as_user(self, *cmd):
        return ["runuser", "-u", self.user, "--", *cmd] if os.geteuid() == 0 else list(cmd)

    def environment(self):
        return {
            "PATH": "/usr/bin:/bin", "HOME": self.home, "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": self.runtime, "TMPDIR": os.path.join(self.root, "tmp"),
            "LANG": "C.UTF-8", "LANGUAGE": "en",
            # No session bus: nothing is started to make one.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.runtime, "no-bus"),
            "QT_ACCESSIBILITY": "0", "NO_AT_BRIDGE": "1",
            # As a Wayland desktop says it is one: Qt would pick its Wayland plugin then.
            "XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "sway",
            "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
            "WLR_RENDERER": "pixman",
        }

    def start(self):
        self.give_to_user()
        log = open(os.path.join(self.root, "sway.log"), "wb")
        self.sway = subprocess.Popen(
            self.as_user("env", "-i", *("%s=%s" % kv for kv in self.environment().items()),
                         "sway", "-c", os.path.join(self.root, "sway.config")),
            cwd=self.root, stdout=log, stderr=subprocess.STDOUT)
        self.socket = wait_for(lambda: next((os.path.join(self.runtime, f) for f in
                                             os.listdir(self.runtime)
                                             if f.startswith("sway-ipc")), None),
                               "sway's socket")
        display_file = os.path.join(self.root, "display")
        self.exec("echo $DISPLAY > " + display_file)
        self.display = wait_for(lambda: os.path.exists(display_file) and
                                open(display_file, encoding="utf-8").read().strip(),
                                "Xwayland's display")

    def msg(self, *args):
        result = subprocess.run(self.as_user("swaymsg", "-s", self.socket, *args),
                                capture_output=True, text=True, timeout=30)
        return result.stdout

    def exec(self, command):
        """Starts command as the session starts programs: sway's environment, Xwayland's
        DISPLAY and the Wayland socket."""
        self.msg("exec", command)

    def tidemark(self, *args, extra=""):
        log = os.path.join(self.root, "tidemark-%d.log" % time.monotonic_ns())
        self.exec("%s %s %s > %s 2>&1" % (extra, self.bin["tidemark"], " ".join(args), log))

    def windows(self):
        """The session's windows: dicts with app_id, shell, class, name, rect, focused,
        pid."""
        found = []

        def walk(node):
            if node.get("pid"):
                found.append({"app_id": node.get("app_id"), "shell": node.get("shell"),
                              "class": (node.get("window_properties") or {}).get("class"),
                              "name": node.get("name") or "", "rect": node["rect"],
                              "focused": node.get("focused"), "pid": node["pid"]})
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(json.loads(self.msg("-t", "get_tree")))
        return found

    def close(self):
        if self.sway is None:
            return
        self.msg("exit")
        try:
            self.sway.wait(20)
        except subprocess.TimeoutExpired:
            self.sway.kill()
        if self.user == USER:
            # The journey's own user: what is left of its session goes with it (Xwayland).
            for pid in subprocess.run(["ps", "-u", USER, "-o", "pid="], capture_output=True,
                                      text=True).stdout.split():
                # Listed, it may have ended since: nothing is left to end then.
                try:
                    os.kill(int(pid), signal.SIGKILL)
                except ProcessLookupError:
                    pass


def wait_for(condition, what, timeout=30.0):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise harness.JourneyFailure("timed out waiting for " + what)
        time.sleep(0.2)


def window(session, what, test, timeout=30.0):
    try:
        return wait_for(lambda: next((w for w in session.windows() if test(w)), None), what,
                        timeout)
    except harness.JourneyFailure as failure:
        raise harness.JourneyFailure("%s; the windows: %r" % (failure, session.windows()))


def size(w):
    return w["rect"]["width"], w["rect"]["height"]


def write_day(session, name, title):
    csv_path = os.path.join(session.home, name + ".csv")
    with open(csv_path, "w", encoding="utf-8", newline="") as out:
        out.write("Start,Duration,Item\r\n00:00,9:00,Sleep\r\n09:00,1:30,Work\r\n"
                  "10:30,13:30,Free\r\n")
    path = os.path.join(session.home, name + ".dts")
    subprocess.run([session.bin["tdmk"], "import", csv_path, "-o", path, "--title", title],
                   check=True, capture_output=True)
    return path


def end(session, w):
    os.kill(w["pid"], signal.SIGTERM)
    wait_for(lambda: all(x["pid"] != w["pid"] for x in session.windows()),
             "Tidemark to end")


def journey(session):
    day = write_day(session, "meeting-day", "Meetings")
    subprocess.run([session.bin["env_writer"], session.env_file, "--popup", "--alarm", "10",
                    "--english", "--recent", day], check=True)
    session.start()
    session.tidemark()
    main = window(session, "Tidemark's window through Xwayland",
                  lambda w: w["class"] == "Tidemark" and w["shell"] == "xwayland")

    session.exec("xev -name other")
    window(session, "the other program in front",
           lambda w: w["name"] == "other" and w["focused"])
    other_day = write_day(session, "other-day", "Workshop")
    session.give_to_user()
    session.tidemark(other_day)
    raised = window(session, "the running window in front with the second start's file",
                    lambda w: w["pid"] == main["pid"] and w["focused"] and
                    "other-day" in w["name"])
    check(len([w for w in session.windows() if w["class"] == "Tidemark"]) == 1,
          "one Tidemark window")
    end(session, raised)

    check(os.path.exists(harness.FAKETIME_LIB), "libfaketime is not installed")
    session.tidemark(extra="QT_QPA_PLATFORM=wayland LD_PRELOAD=%s FAKETIME='@2026-12-16 "
                     "10:19:00 x10'" % harness.FAKETIME_LIB)
    native = window(session, "the native window named by the desktop entry",
                    lambda w: w["app_id"] == APP_ID and size(w) != POPUP_SIZE)
    session.exec("xev -name typing")
    window(session, "another program in front", lambda w: w["name"] == "typing" and
           w["focused"])
    window(session, "the alarm pop-up in front",
           lambda w: w["app_id"] == APP_ID and size(w) == POPUP_SIZE and w["focused"], 60)
    end(session, native)


def main():
    binaries = harness.binaries_from_argv()
    missing = [tool for tool in ("sway", "swaymsg", "Xwayland", "xev") if not shutil.which(tool)]
    if missing or not os.path.exists(WAYLAND_PLUGIN):
        print("SKIPPED: not installed: %s" % (missing or WAYLAND_PLUGIN))
        sys.exit(harness.SKIP)
    session = SwaySession(binaries)
    code = 0
    try:
        journey(session)
    except Exception:  # noqa: BLE001 - any failure ends the journey with its logs
        import traceback
        traceback.print_exc()
        print("journey folder: " + session.root)
        code = 1
    finally:
        session.close()
    if code == 0:
        shutil.rmtree(session.root, ignore_errors=True)
    sys.exit(code)


if __name__ == "__main__":
    main()
