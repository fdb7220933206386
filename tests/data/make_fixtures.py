#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the golden files of tests/data from the file layouts, independently of the
program's own writers, so that the tests compare the writers against a second reading
of the layouts. Run it from any folder; it writes next to itself."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def text(s):  # UTF-16LE with a zero unit
    return s.encode("utf-16-le") + b"\0\0"


def sum16(b):
    return sum(b) & 0xFFFF


def schedule(title, frames):
    out = b"_JOSCHEDULER____" + bytes(48)
    rec = title[:64].encode("utf-16-le").ljust(130, b"\0") + bytes([len(frames)]) + bytes(27)
    out += rec + struct.pack("<H", sum16(rec))
    for color, start, dur, name, memo in frames:
        entry = struct.pack("<I6B", color, *start, *dur) + bytes(22)
        for t in (name, memo):
            entry += struct.pack("<H", (len(t) + 1) * 2) + text(t) if t else b"\0\0"
        out += entry + struct.pack("<H", sum16(entry))
    return out


def environment(language, options, view, skin, points, types, mask, reserved_abc,
                reserved, auto_open, auto_file, recent_oldest_first):
    out = b"_JOSCHEDULER_ENV" + bytes(48)
    flags, size, transparency, top, left = skin
    settings = bytes([language, options, view, 0, flags, 0, size, transparency])
    settings += struct.pack("<ii", top, left)
    out += settings.ljust(64, b"\0")
    body = struct.pack("<HH", types, mask) + b"\x55" * 4 + struct.pack("<H", len(points))
    body += b"".join(struct.pack("<h", p[0]) for p in points)
    body += b"".join(text(p[1]) for p in points)
    body += b"".join(text(p[2]) for p in points)
    body += bytes(p[3] for p in points)
    body += b"\x55" * 24
    a, b, c = reserved_abc
    body += text(a) + text(c) + text(b) + struct.pack("<H", 3)
    body += b"".join(text(t) for t in reserved) + b"\x55" * 32
    out += struct.pack("<H", len(body) + 2) + body
    week = bytes([auto_open, 0]) + b"\xAA" * 28 + text(auto_file)
    out += struct.pack("<H", len(week) + 2) + week
    paths = b"".join(text(p) for p in recent_oldest_first)
    out += struct.pack("<IBB", 6 + len(paths), len(recent_oldest_first), 0xA5) + paths
    return out + bytes([0x00, 0x9A, 0xB6, 0x25, 0x89, 0xE6, 0xFF, 0x1A])


def week(days):
    entries = b"".join(text(d) for d in days)
    block = struct.pack("<IB", 16 + len(entries), 7) + bytes(11) + entries
    return b"_JOWKSCHCONFIG__" + bytes(48) + block


FILES = {
    "one_free_frame.dts": schedule("", [(0xFFFFFF, (0, 0, 0), (24, 0, 0), "自由", "")]),
    "three_frames.dts": schedule("平日の予定", [
        (0xFFFFFF, (6, 0, 0), (1, 0, 0), "起床", "おはよう"),
        (0xFF0000, (7, 0, 0), (10, 30, 15), "仕事", ""),
        (0xC0C0C0, (17, 30, 15), (12, 29, 45), "就寝", "早く寝る"),
    ]),
    "empty.dev": environment(0, 0, 0, (0, 0, 0, 0, 0), [], 0, 0, ("", "", ""),
                             ["", "", ""], 0, "", []),
    "full.dev": environment(
        1, 0x17, 2, (3, 2, 4, -20, 1500),
        [(0, "Chime_1", "", 0), (5, "Chime_2", "/snd/five.wav", 1),
         (10, "AlarmBell", "", 0), (-1, "SchoolChime", "/snd/ユーザー.mp3", 1)],
        5, 0b1011, ("A", "B", "C"), ["r0", "", "r2"], 1, "/weeks/平日.dtw",
        ["/days/old.dts", "/days/新しい.dts"]),
    "empty.dtw": week([""] * 7),
    "monday.dtw": week(["", "/tmp/x.dts", "", "", "", "", ""]),
}

for name, data in FILES.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
