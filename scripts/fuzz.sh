#!/usr/bin/env bash
# Builds the file-reader fuzz targets with clang (libFuzzer + AddressSanitizer +
# UndefinedBehaviorSanitizer) in build-fuzz and runs each for a bounded time, seeded
# with the golden files of tests/data. Any crash, leak, sanitizer report, timeout or
# oversized allocation fails the run. FUZZ_SECONDS sets the time per target (30).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-fuzz
seconds=${FUZZ_SECONDS:-30}

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTIDEMARK_FUZZ=ON >/dev/null
targets=(fuzz_schedule_file fuzz_environment_file fuzz_week_schedule_file)
cmake --build "$dir" --target "${targets[@]}"

seeds_for() {
  case $1 in
    fuzz_schedule_file) echo tests/data/*.dts ;;
    fuzz_environment_file) echo tests/data/*.dev ;;
    fuzz_week_schedule_file) echo tests/data/*.dtw ;;
  esac
}

for target in "${targets[@]}"; do
  corpus=$dir/fuzz-corpus/$target
  artifacts=$dir/fuzz-artifacts/$target/
  mkdir -p "$corpus" "$artifacts"
  # shellcheck disable=SC2046
  cp $(seeds_for "$target") "$corpus"/
  echo "== $target (${seconds}s)"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -malloc_limit_mb=64 -max_len=8192 \
      -artifact_prefix="$artifacts" -print_final_stats=1 2>"$dir/fuzz-$target.log" || {
    echo "FAILED: $target (see $dir/fuzz-$target.log, inputs in $artifacts)"
    tail -40 "$dir/fuzz-$target.log"
    exit 1
  }
  grep -E '^stat::number_of_executed_units' "$dir/fuzz-$target.log" || true
done
echo "Fuzzing passed."
