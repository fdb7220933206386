#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of every window in both interface languages, for a look at texts and layout:
#   scripts/gallery.sh [build folder]   ->  BUILD/gallery/en/*.png, BUILD/gallery/ja/*.png
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target window_gallery
for language in en ja; do
  rm -rf "$dir/gallery/$language"
  QT_QPA_PLATFORM=offscreen "$dir/tests/gallery/window_gallery" "$language" "$dir/gallery/$language"
done
echo "Pictures in $dir/gallery/en and $dir/gallery/ja"
