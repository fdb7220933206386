#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The three programs' --help, --version and unknown options: which stream they answer on
and their exit status. Run with no display at all, so an answer that needed one (or a
window that opened) fails instead of passing.

Usage: program_options_test.py VERSION TIDEMARK DELTDMKCFG TDMK
"""
import os
import subprocess
import sys
import unittest

VERSION, TIDEMARK, DELTDMKCFG, TDMK = sys.argv[1:5]
PROGRAMS = {"Tidemark": TIDEMARK, "DelTdmkCfg": DELTDMKCFG, "tdmk": TDMK}
WINDOW_PROGRAMS = ("Tidemark", "DelTdmkCfg")


def run(name, *args):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    return subprocess.run([PROGRAMS[name], *args], env=env, capture_output=True, text=True,
                          timeout=30)


class ProgramOptions(unittest.TestCase):
    def check_answer(self, name, args, status, out_starts, err_has):
        with self.subTest(program=name, args=args):
            result = run(name, *args)
            self.assertEqual(result.returncode, status, result.stderr)
            if out_starts is None:
                self.assertEqual(result.stdout, "")
            else:
                self.assertTrue(result.stdout.startswith(out_starts), result.stdout)
            if err_has is None:
                self.assertEqual(result.stderr, "")
            else:
                self.assertIn(err_has, result.stderr)
                self.assertIn("Usage: " + name, result.stderr)

    def test_help_and_version_on_standard_output(self):
        for name in PROGRAMS:
            for args in (["--help"], ["-h"]):
                self.check_answer(name, args, 0, "Usage: " + name, None)
            for args in (["--version"], ["-v"]):
                self.check_answer(name, args, 0, "%s %s\n" % (name, VERSION), None)

    def test_unknown_option_refused_on_standard_error(self):
        for name in PROGRAMS:
            self.check_answer(name, ["--no-such-option"], 2, None,
                              "Unknown option 'no-such-option'")
            self.check_answer(name, ["-x"], 2, None, "Unknown option 'x'")
        # A file does not make an unknown option acceptable.
        self.check_answer("Tidemark", ["day.dts", "--no-such-option"], 2, None,
                          "Unknown option 'no-such-option'")

    def test_qt_options_of_the_window_programs_are_taken(self):
        for name in WINDOW_PROGRAMS:
            self.check_answer(name, ["-platform", "offscreen", "--version"], 0,
                              "%s %s\n" % (name, VERSION), None)
            self.check_answer(name, ["-style"], 2, None, "Missing value after '-style'")

    def test_tdmk_leaves_a_command_its_own_options(self):
        self.check_answer("tdmk", ["show", "--help"], 0, "Usage: tdmk show", None)
        self.check_answer("tdmk", ["week", "count", "-h"], 0, "Usage: tdmk week", None)
        self.check_answer("tdmk", ["show", "--version"], 2, None, "Unknown option 'version'")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
