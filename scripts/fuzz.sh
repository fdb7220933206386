#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the file-reader and interchange-reader fuzz targets with clang (libFuzzer +
# AddressSanitizer + UndefinedBehaviorSanitizer) in build-fuzz and runs each for a bounded
# time, seeded with the golden files of tests/data and fuzz/seeds. Any crash, leak,
# sanitizer report, timeout or oversized allocation fails the run. FUZZ_SECONDS sets the
# time per target (30). A compiler warning fails the build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-fuzz
seconds=${FUZZ_SECONDS:-30}

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTIDEMARK_FUZZ=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
targets=(fuzz_schedule_file fuzz_environment_file fuzz_week_schedule_file
         fuzz_day_json fuzz_day_csv fuzz_day_ical fuzz_week_json fuzz_caldav_multistatus)
cmake --build "$dir" --target "${targets[@]}"

seeds_for() {
  case $1 in
    fuzz_schedule_file) echo tests/data/*.dts ;;
    fuzz_environment_file) echo tests/data/*.dev ;;
    fuzz_week_schedule_file) echo tests/data/*.dtw ;;
    fuzz_day_json) echo fuzz/seeds/day.json ;;
    fuzz_day_csv) echo fuzz/seeds/day.csv ;;
    fuzz_day_ical) echo fuzz/seeds/day.ics tests/data/calendars/*.ics ;;
    fuzz_week_json) echo fuzz/seeds/week.json ;;
    fuzz_caldav_multistatus) echo fuzz/seeds/multistatus.xml ;;
  esac
}

# Calendars are text with long lines and many components: longer inputs reach more.
max_len_for() {
  case $1 in
    fuzz_day_ical) echo 65536 ;;
    fuzz_day_json | fuzz_day_csv) echo 16384 ;;
    *) echo 8192 ;;
  esac
}

run_target() {
  local target=$1
  local corpus=$dir/fuzz-corpus/$target
  local artifacts=$dir/fuzz-artifacts/$target/
  mkdir -p "$corpus" "$artifacts"
  # shellcheck disable=SC2046
  cp $(seeds_for "$target") "$corpus"/
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -malloc_limit_mb=64 -max_len="$(max_len_for "$target")" \
      -artifact_prefix="$artifacts" -print_final_stats=1 2>"$dir/fuzz-$target.log"; then
    echo "FAILED: $target (see $dir/fuzz-$target.log, inputs in $artifacts)"
    tail -40 "$dir/fuzz-$target.log"
    return 1
  fi
  echo "== $target (${seconds}s) $(grep -E '^stat::number_of_executed_units' \
    "$dir/fuzz-$target.log" || true)"
}

# One target per core at a time: each target still runs its whole time.
slots=$(nproc)
pids=()
failed=0
for target in "${targets[@]}"; do
  if [ "${#pids[@]}" -ge "$slots" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
  run_target "$target" &
  pids+=("$!")
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
[ "$failed" -eq 0 ] || exit 1
echo "Fuzzing passed."
