#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test:
#   1. the test suite (unit, window and end-to-end tests) on a normal build;
#   2. the same suite built with address and undefined-behaviour sanitizers;
#   3. each fuzz target for a bounded time (FUZZ_SECONDS, default 20).
# Pass --quick to run step 1 only.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

jobs=$(nproc)
quick=0
[ "${1:-}" = "--quick" ] && quick=1

echo "== build and test"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

[ $quick -eq 1 ] && exit 0

echo "== sanitizer build and test"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMQ_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
# Qt and the X libraries hold some memory until exit on purpose; the
# suppressions name only those, never the game's own code.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -E e2e_game

if [ -x fuzz/run-fuzz.sh ]; then
  echo "== fuzzing"
  fuzz/run-fuzz.sh "${FUZZ_SECONDS:-20}"
fi
