#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the checks of .clang-tidy over the program's own sources (src/, not
# the tests or the generated moc and uic files) in a built folder's compile database, one
# file per core: scripts/tidy.sh [folder] (default: build). Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
sources="^$PWD/src/"
log=$dir/clang-tidy.log
echo "== clang-tidy over src/ ($(nproc) at a time)"
start=$SECONDS
if ! run-clang-tidy -p "$dir" -j "$(nproc)" -quiet -header-filter="$sources" "$sources" \
  >"$log" 2>&1; then
  # The invocations and the counts of suppressed warnings hide the findings.
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -vE '^(clang-tidy(-[0-9]+)? |[0-9]+ warnings? generated\.$)' >&2
  echo "FAILED: clang-tidy (all of its output in $log)" >&2
  exit 1
fi
echo "clang-tidy passed in $((SECONDS - start))s."
