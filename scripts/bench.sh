#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every benchmark in one go, and prints each goal beside its figure:
#   scripts/bench.sh [idle_cost.py options, e.g. --idle 10 --runs 7]
# Configures build-bench (or $TIDEMARK_BENCH_DIR) with the benchmarks on and builds only their
# targets and the program; runs the Google Benchmark binaries (the window's own paths on a
# private Xvfb, so that repaints and the alarm pop-up go through an X server), then
# bench/idle_cost.py: the real program beside the Qt floor in the same run (start-up warm and
# cold, memory, idle CPU and CPU per tick of the program and of its X server, min / median /
# max), callgrind's instructions per tick, and the table of goals, between the machine's
# load before and after; last bench/alarm_lateness.py (alarms' second to pop-up and sound, at
# nice 0 and +10; about seven minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${TIDEMARK_BENCH_DIR:-build-bench}
results=$(mktemp -d)
xvfb_pid=

cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$results"
}
trap cleanup EXIT

build_benchmarks() {
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDEMARK_BENCH=ON >/dev/null
  local targets=(tdmk_bench_core tdmk_bench_graphs tdmk_bench_count tdmk_bench_tick
                 tdmk_bench_alarm_popup tdmk_tick_instructions tdmk_prepare_idle_run
                 tdmk_qt_floor Tidemark tidemark_sound tdmk e2e_env_writer)
  cmake --build "$dir" --target "${targets[@]}"
}

print_load() {
  echo "Load $1: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) CPUs"
}

# Starts a private Xvfb and sets display_number.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$results/display" 2>/dev/null &
  xvfb_pid=$!
  # Xvfb writes its display number once it takes clients.
  until [[ -s $results/display ]]; do
    kill -0 "$xvfb_pid" || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
  done
  display_number=$(cat "$results/display")
}

run_google_benchmarks() {
  # Layers without a window paint offscreen; the window's paths on an X server.
  local bench
  for bench in tdmk_bench_core tdmk_bench_graphs tdmk_bench_count; do
    QT_QPA_PLATFORM=offscreen "$dir/bench/$bench" --benchmark_min_time=0.5 \
      --benchmark_out="$results/$bench.json" --benchmark_out_format=json 2>/dev/null
  done
  start_xvfb
  for bench in tdmk_bench_tick tdmk_bench_alarm_popup; do
    DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb "$dir/bench/$bench" --benchmark_min_time=0.5 \
      --benchmark_out="$results/$bench.json" --benchmark_out_format=json 2>/dev/null
  done
  kill "$xvfb_pid" && xvfb_pid=
}

# The real program beside the floor; ends with the goals.
run_idle_cost() {
  python3 bench/idle_cost.py --build "$dir" --benchmarks "$results"/*.json "$@"
}

build_benchmarks
print_load "before the benchmarks"
run_google_benchmarks
run_idle_cost "$@"
print_load "after the benchmarks"
python3 bench/alarm_lateness.py --build "$dir"
