#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private D-Bus session bus with a GNOME Keyring of its own, unlocked
# with a throwaway password, in a throwaway home: the user's own secrets are never seen.
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 0700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_RUNTIME_DIR="$home/run"
dbus-run-session -- sh -c '
  printf throwaway | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"' sh "$@"
