#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry validates, and after `cmake --install` into a temporary prefix the
# programs, the icon and the file types are in place: a .dts and a .dtw file (with
# misleading names too) are recognised by their magic, and open with Tidemark.
#   desktop_integration.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
for tool in desktop-file-validate appstreamcli update-mime-database update-desktop-database xdg-mime gio; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

desktop-file-validate "$src/desktop/org.orbelin.tidemark.desktop"
appstreamcli validate --no-net "$src/desktop/org.orbelin.tidemark.metainfo.xml" >/dev/null

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/Tidemark bin/DelTdmkCfg bin/tdmk share/applications/org.orbelin.tidemark.desktop \
         share/metainfo/org.orbelin.tidemark.metainfo.xml bin/tidemark bin/tidemark-remove-settings \
         share/mime/packages/tidemark.xml share/icons/hicolor/scalable/apps/tidemark.svg \
         share/icons/hicolor/48x48/apps/tidemark.png share/tidemark/help; do
  [ -e "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# Feature modules go into the library folder's "tidemark" (lib or lib/<multiarch>).
for module in tidemark_print tidemark_publish tidemark_sound; do
  [ -n "$(find "$work/prefix" -path "*/tidemark/$module.so")" ] ||
    { echo "not installed: module $module"; exit 1; }
done

# The user's data folder is the installed share folder for this test.
export XDG_DATA_HOME="$work/prefix/share" XDG_DATA_DIRS=/usr/share
export XDG_CURRENT_DESKTOP=GNOME HOME="$work"
update-mime-database "$XDG_DATA_HOME/mime"

printf '_JOSCHEDULER____' >"$work/day.dts"
head -c 48 /dev/zero >>"$work/day.dts"
printf '_JOWKSCHCONFIG__' >"$work/week.dtw"
head -c 48 /dev/zero >>"$work/week.dtw"
cp "$work/day.dts" "$work/no-extension"
cp "$work/week.dtw" "$work/renamed.bin"

status=0
expect() {
  local got
  got=$(xdg-mime query filetype "$1")
  if [ "$got" != "$2" ]; then
    echo "$(basename "$1"): got '$got', expected '$2'"
    status=1
  fi
}
expect "$work/day.dts" application/x-tidemark-schedule
expect "$work/week.dtw" application/x-tidemark-week-schedule
expect "$work/no-extension" application/x-tidemark-schedule
expect "$work/renamed.bin" application/x-tidemark-week-schedule

# The README's last per-user step: with the desktop database updated, xdg-open hands both
# kinds of file to Tidemark, on GNOME (through gio) and on a desktop xdg-utils knows nothing
# of (the generic way, which reads only the database).
update-desktop-database "$XDG_DATA_HOME/applications"
# File managers that read only the database (mimeinfo.cache) find Tidemark there.
for type in application/x-tidemark-schedule application/x-tidemark-week-schedule; do
  if ! grep -qx "$type=org.orbelin.tidemark.desktop;" "$XDG_DATA_HOME/applications/mimeinfo.cache"; then
    echo "the desktop database does not hand $type to org.orbelin.tidemark.desktop"
    status=1
  fi
done
for desktop in GNOME ""; do
  for type in application/x-tidemark-schedule application/x-tidemark-week-schedule; do
    got=$(XDG_CURRENT_DESKTOP=$desktop xdg-mime query default "$type")
    if [ "$got" != org.orbelin.tidemark.desktop ]; then
      echo "${desktop:-generic}: $type opens with '$got', expected org.orbelin.tidemark.desktop"
      status=1
    fi
  done
done
exit $status
