#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds Tidemark and starts it: scripts/run.sh [FILE.dts|FILE.dtw]
# Set-up and configure run only when something is missing, and only the programs are built
# (not the tests, benchmarks and fuzz targets), so a start after the first is quick. The
# set-up installs only what building and running need (scripts/test.sh adds the rest).
# TIDEMARK_BUILD_DIR names another build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${TIDEMARK_BUILD_DIR:-build}
./scripts/setup.sh
if [ ! -f "$dir/build.ninja" ]; then
  echo "Configuring the build in $dir/ ..."
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDEMARK_TESTS=OFF \
    >/dev/null
  echo "Building Tidemark: the first build takes a few minutes (about five on two cores)."
fi
# Ninja shows its progress; a build with nothing to do prints one line.
cmake --build "$dir" --target Tidemark DelTdmkCfg tdmk
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<ADVICE
Tidemark is built, but there is no display here to show its window on (neither DISPLAY
nor WAYLAND_DISPLAY is set). Start it where you can see it:
  - from a terminal inside your desktop session:  ./scripts/run.sh
  - from another machine with a desktop:          ssh -X THIS-HOST, then ./scripts/run.sh
  - on a virtual screen you look at with a VNC viewer (apt-get install x11vnc):
      Xvfb :5 -screen 0 1920x1080x24 &  DISPLAY=:5 $dir/src/app/Tidemark &
      x11vnc -display :5 -localhost   (then connect a VNC viewer to localhost:5900)
ADVICE
  exit 1
fi
exec "$dir/src/app/Tidemark" "$@"
