#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   fuzz/run-fuzz.sh [seconds per target, default 30]
# Seeds come from fuzz/corpus/<target>/ (files the game writes; regenerate
# them with build-fuzz/fuzz/fuzz_seedgen fuzz/corpus). New inputs found go to
# fuzz/corpus-work/<target>/, crashes to build-fuzz/fuzz-artifacts/.
set -euo pipefail
seconds=${1:-30}
here=$(cd "$(dirname "$0")" && pwd)
src=$(dirname "$here")
build=${MQ_FUZZ_BUILD:-$src/build-fuzz}
targets="fuzz_decode fuzz_tags fuzz_leadingnumber fuzz_datafile fuzz_picture"

CC=clang CXX=clang++ cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMQ_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_all

mkdir -p "$build/fuzz-artifacts"
status=0
summary=""
for t in $targets; do
  work="$src/fuzz/corpus-work/$t"
  mkdir -p "$work"
  log="$build/fuzz-artifacts/$t.log"
  echo "== $t (${seconds}s)"
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
     LSAN_OPTIONS=suppressions=$src/scripts/lsan.supp:print_suppressions=0 \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$build/fuzz-artifacts/$t-" -print_final_stats=1 \
       "$work" "$here/corpus/$t" >"$log" 2>&1; then
    result=$(grep -E "^Done [0-9]+ runs" "$log" | tail -1)
  else
    result="FAILED (see $log)"
    tail -40 "$log"
    status=1
  fi
  echo "$t: $result"
  summary+="$t: $result"$'\n'
done
echo "== fuzz summary"
printf '%s' "$summary"
exit $status
