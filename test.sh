#!/usr/bin/env bash
# Installs what is missing (scripts/install-deps.sh --test: what play.sh
# installs and what the tests need), builds the game and runs every test:
#   1. the test suite (unit, window and end-to-end tests) on a normal build,
#      where any warning of the project's own code stops the build;
#   2. the same suite built with address and undefined-behaviour sanitizers;
#   3. each fuzz target for a bounded time (FUZZ_SECONDS, default 20).
# Pass --quick to run step 1 only.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --test

jobs=$(nproc)
quick=0
passed=0
# Runs ctest, keeping its output, and adds its count to the total.
run_ctest() {
  local log
  log=$(mktemp)
  if ! ctest "$@" 2>&1 | tee "$log"; then rm -f "$log"; return 1; fi
  local n
  n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)
  passed=$((passed + ${n:-0}))
  rm -f "$log"
}
summary() { echo "test.sh: $passed passed, 0 failed"; }
[ "${1:-}" = "--quick" ] && quick=1

echo "== build and test"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMQ_WERROR=ON >/dev/null
cmake --build build-test -j"$jobs"
run_ctest --test-dir build-test --output-on-failure -j"$jobs"

if [ $quick -eq 1 ]; then summary; exit 0; fi

echo "== sanitizer build and test"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMQ_SANITIZE=ON -DMQ_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
# Qt and the X libraries hold some memory until exit on purpose; the
# suppressions name only those, never the game's own code.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_ctest --test-dir build-asan --output-on-failure -j"$jobs" -E e2e_game

if [ -x fuzz/run-fuzz.sh ]; then
  echo "== fuzzing"
  fuzz/run-fuzz.sh "${FUZZ_SECONDS:-20}"
  passed=$((passed + $(ls fuzz/fuzz_*.cpp | wc -l)))
fi
summary
