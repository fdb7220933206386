#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of this tree, checks it as a distribution would (lintian: no
# error, no warning; the installed menu entry and AppStream file validate), unpacks it and
# runs one journey on the unpacked program.
#   check_package.sh BUILD_DIR [OUT_DIR]
# BUILD_DIR is a normal build with the tests (the journey's helpers); the package and its
# build are written to OUT_DIR (build-package).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
out=$(realpath -m "${2:-build-package}")

# dpkg-buildpackage writes beside the source: build from a copy of the tree in OUT_DIR,
# at a fixed path so that the compiler cache hits on the next run.
rm -rf "$out"
mkdir -p "$out/tidemark"
git ls-files -z --cached --others --exclude-standard |
  tar --null --ignore-failed-read -cf - -T - | tar -xf - -C "$out/tidemark"
# debhelper gives the build a HOME of its own: keep the shared cache.
if command -v ccache >/dev/null; then
  export CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
fi
(cd "$out/tidemark" && dpkg-buildpackage -us -uc -b >"$out/dpkg-buildpackage.log" 2>&1) ||
  { tail -n 40 "$out/dpkg-buildpackage.log"; exit 1; }
deb=$(echo "$out"/tidemark_*_amd64.deb)
echo "built $(basename "$deb")"

lintian --fail-on error,warning "$deb"

root="$out/unpacked"
dpkg -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

TIDEMARK_E2E_INSTALLED_BIN="$root/usr/bin" \
  python3 tests/e2e/packaged_program.py "$build" --wm openbox
echo "The package passed."
