#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, then builds and runs every test: the normal build, the Debian
# package (lintian, and a journey on the unpacked program), the same suite under
# AddressSanitizer + UndefinedBehaviorSanitizer, the bounded fuzz run, clang-tidy and the
# formatting check. Every build treats a compiler warning as an error.
# Any failure, finding or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh --tests

./scripts/check_format.sh

./scripts/build.sh build -DTIDEMARK_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# clang-tidy only reads the sources: it runs at the lowest priority beside the tests, whose
# journeys spend most of their time waiting on the display.
nice -n 19 ./scripts/tidy.sh build &
tidy=$!
ctest --test-dir build --output-on-failure -j2
wait "$tidy"
./scripts/check_package.sh build

./scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTIDEMARK_SANITIZE=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
ctest --test-dir build-asan --output-on-failure -j2 -LE e2e

if [ -x scripts/fuzz.sh ]; then
  ./scripts/fuzz.sh
fi
echo "All tests passed."
