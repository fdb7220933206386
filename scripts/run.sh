#!/usr/bin/env bash
# Sets up the machine, builds Tidemark and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Tidemark is built, but there is no display to show it on (DISPLAY is not set)." >&2
  echo "Start it on a virtual X server instead:" >&2
  echo "  xvfb-run -a -s '-screen 0 1920x1080x24' build/src/app/Tidemark" >&2
  exit 1
fi
exec build/src/app/Tidemark "$@"
