#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A CalDAV server that misbehaves in one way, for tests of what tdmk refuses.

Usage: hostile_caldav_server.py MODE LOG

It listens on 127.0.0.1 (the calendar) and on a second port of every loopback address, IPv4
and IPv6 (the "elsewhere" a hostile answer points to), prints "PORT ELSEWHERE_PORT" on one
line, and appends "PORT METHOD PATH AUTH" to LOG for every request, AUTH being "auth" when an
Authorization header came and "-" when not. Modes:
  redirect-port, redirect-localhost, redirect-ipv6   the calendar answers 307 elsewhere
  redirect-same     the calendar answers 307 to /moved/ on its own server (a fair one)
  foreign-href      the calendar lists an event of ours whose href is elsewhere
  trickle           the answer comes a byte a second
  huge              the answer has no end
  malformed         the answer is not XML
Whatever the mode, PROPFIND tells that the address is a calendar of events.
"""
import socket
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MODE, LOG = sys.argv[1], sys.argv[2]
LOG_LOCK = threading.Lock()
FOREIGN_UID = "20240305-00000000-0000-0000-0000-000000000000@tidemark"


class DualStackServer(ThreadingHTTPServer):
    address_family = socket.AF_INET6
    daemon_threads = True

    def server_bind(self):
        self.socket.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 0)
        super().server_bind()


class LocalServer(ThreadingHTTPServer):
    daemon_threads = True


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)
        auth = "auth" if self.headers.get("Authorization") else "-"
        with LOG_LOCK, open(LOG, "a", encoding="utf-8") as log:
            log.write(f"{self.server.server_address[1]} {self.command} {self.path} {auth}\n")

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_PROPFIND(self):
        self.record()
        self.answer(207, (
            '<?xml version="1.0"?><D:multistatus xmlns:D="DAV:" '
            'xmlns:C="urn:ietf:params:xml:ns:caldav"><D:response>'
            f"<D:href>{self.path}</D:href><D:propstat><D:prop><D:resourcetype><D:collection/>"
            "<C:calendar/></D:resourcetype><C:supported-calendar-component-set>"
            '<C:comp name="VEVENT"/></C:supported-calendar-component-set></D:prop>'
            "</D:propstat></D:response></D:multistatus>").encode())

    def do_REPORT(self):
        self.record()
        if self.server is ELSEWHERE or self.path == "/moved/":
            self.answer(207, multistatus(""))
        elif MODE == "redirect-same":
            self.answer(307, headers=[("Location", "/moved/")])
        elif MODE.startswith("redirect-"):
            host = {"redirect-port": "127.0.0.1", "redirect-localhost": "localhost",
                    "redirect-ipv6": "[::1]"}[MODE]
            self.answer(307, headers=[("Location", f"http://{host}:{ELSEWHERE_PORT}/cal/")])
        elif MODE == "foreign-href":
            self.answer(207, multistatus(
                f"http://127.0.0.1:{ELSEWHERE_PORT}/cal/{FOREIGN_UID}.ics"))
        elif MODE == "trickle":
            body = multistatus("").ljust(4000)
            self.send_response(207)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            for byte in body[:30]:
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(1)
        elif MODE == "huge":
            self.send_response(207)
            self.send_header("Content-Type", "application/xml")
            self.end_headers()  # no length: the body ends when the connection does
            chunk = b"<!-- " + b"x" * (1 << 20) + b" -->"
            try:
                for _ in range(600):
                    self.wfile.write(chunk)
            except OSError:
                pass
            self.close_connection = True
        elif MODE == "malformed":
            self.answer(207, b"<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\"><D:resp")

    def do_PUT(self):
        self.record()
        self.answer(201)

    def do_DELETE(self):
        self.record()
        self.answer(204)


def multistatus(href):
    if not href:
        return b'<?xml version="1.0"?><D:multistatus xmlns:D="DAV:"/>'
    return (
        '<?xml version="1.0"?><D:multistatus xmlns:D="DAV:" '
        'xmlns:C="urn:ietf:params:xml:ns:caldav"><D:response>'
        f"<D:href>{href}</D:href><D:propstat><D:prop><C:calendar-data>"
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\n"
        f"UID:{FOREIGN_UID}\r\nDTSTART:20240305T080000\r\nDTEND:20240305T090000\r\n"
        "SUMMARY:Gone\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
        "</C:calendar-data></D:prop></D:propstat></D:response></D:multistatus>"
    ).encode()


CALENDAR = LocalServer(("127.0.0.1", 0), Handler)
ELSEWHERE = DualStackServer(("::", 0), Handler)
ELSEWHERE_PORT = ELSEWHERE.server_address[1]
threading.Thread(target=ELSEWHERE.serve_forever, daemon=True).start()
print(CALENDAR.server_address[1], ELSEWHERE_PORT, flush=True)
CALENDAR.serve_forever()
