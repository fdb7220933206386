#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The alarm soak: a simulated day of 48 half-hour items with four alarm points each, on a
# faked fast clock, through the real sound output into a private PulseAudio null sink.
# Prints points expected, pop-ups, sound starts, sounds heard and the memory at start and
# end. Takes a few minutes; not part of the test command.
# Usage: bench/alarm_sound_soak.sh [build folder [days]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export TIDEMARK_SOAK_DAYS=${2:-1}
# A day takes about two minutes: past QtTest's five-minute limit from the third day on.
export QTEST_FUNCTION_TIMEOUT=$((TIDEMARK_SOAK_DAYS * 240000 + 60000))
cmake --build "$build" --target alarm_audio_test >/dev/null
TIDEMARK_SOAK=1 tests/platform/sound_out_audio_test.sh "$build/tests/alarm/alarm_audio_test" \
    soakDay
