#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Tidemark needs to build and run (scripts/setup.sh), and
# with --tests also what its tests, benchmarks, fuzzing and package check need.
# Idempotent: packages already present are left as they are.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build ccache
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev-tools
  qt6-tools-dev qt6-l10n-tools
  libqt6opengl6-dev libgl-dev libical-dev libpulse-dev qtkeychain-qt6-dev
  # run
  qt6-qpa-plugins qt6-translations-l10n libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-ipaexfont-gothic fonts-dejavu-core xdg-utils
)
test_packages=(
  # the tests' build, the fuzz targets, the code checks
  clang libclang-rt-14-dev clang-format clang-tidy libgtest-dev libgmock-dev libbenchmark-dev
  # the tests
  xvfb xauth xdotool x11-utils imagemagick poppler-utils pulseaudio pulseaudio-utils sox
  libsox-fmt-mp3 lame faketime valgrind desktop-file-utils shared-mime-info xcompmgr xclip
  openbox trayer x11-session-utils x11-xserver-utils groff-base man-db bash-completion
  # a Wayland session for the journeys: a headless compositor with Xwayland, Qt's plugin
  sway xwayland qt6-wayland
  # the Debian package: its build, its check, and the AppStream file's check
  debhelper lintian appstream
  # private session buses and servers for the journeys: notifications (dunst), logind's
  # sleep signal (dbusmock, called with gdbus), and for the calendar tests a CalDAV server,
  # a secret store, a certificate and a second client
  dbus-daemon dbus-bin dunst python3-dbusmock libglib2.0-bin radicale xandikos gnome-keyring openssl curl
  # the accessibility journey: the accessibility bus and a screen reader's view of it
  at-spi2-core python3-pyatspi
)
if [ "${1:-}" = --tests ]; then
  packages+=("${test_packages[@]}")
fi

# One query for all of them, no process per package: a start of the program runs this.
declare -A installed=()
while read -r status name; do
  if [ "$status" = installed ]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Wait for another apt run (a second checkout setting up at the same time) instead of failing.
apt_wait=(-o DPkg::Lock::Timeout=900)
"${sudo_cmd[@]}" apt-get "${apt_wait[@]}" update -qq
"${sudo_cmd[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
