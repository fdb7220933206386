#!/usr/bin/env bash
# Builds and runs every benchmark: scripts/bench.sh [idle_cost.py options, e.g. --idle 10]
# Configures build-bench with the benchmarks on, builds only their targets and the program,
# runs the Google Benchmark binaries, then the idle-cost script (start-up, memory and idle
# CPU beside a minimal Qt program, and callgrind's instructions per tick).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDEMARK_BENCH=ON >/dev/null
targets=(tdmk_bench_core tdmk_bench_graphs tdmk_bench_count tdmk_bench_tick
         tdmk_bench_alarm_popup tdmk_tick_instructions tdmk_prepare_idle_run Tidemark)
cmake --build "$dir" --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
for bench in tdmk_bench_core tdmk_bench_graphs tdmk_bench_count tdmk_bench_tick \
             tdmk_bench_alarm_popup; do
  "$dir/bench/$bench" --benchmark_min_time=0.5 2>/dev/null
done
unset QT_QPA_PLATFORM
python3 bench/idle_cost.py --build "$dir" "$@"
