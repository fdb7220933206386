#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages format without a single groff warning and name their programs the way
# apropos and whatis read them.
# Usage: man_pages_test.sh PAGE...
set -uo pipefail
status=0
for page in "$@"; do
  warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
  if [[ -n $warnings ]]; then
    echo "$page: groff warns:"$'\n'"$warnings"
    status=1
  fi
  name=$(basename "$page" .1)
  if ! lexgrog "$page" | grep -q ": \"$name - "; then
    echo "$page: no NAME line for $name: $(lexgrog "$page")"
    status=1
  fi
done
exit $status
