#!/usr/bin/env bash
# Builds the game in Release and measures the player's own background on a
# large screen: under Xvfb at 3840 x 2160, level boards 1 to 5 are played
# through their Next buttons (bench/nextchain), once with the built-in
# background and once with an 8000 x 8000 JPEG as the background, RUNS times
# each, interleaved. Reports the peak memory (VmHWM) once board 5 has shown,
# and for every board the time from the click that opens it to its first
# frame flushed to the X server (median over the runs). Not a test; nothing
# here runs in CI.
#
#   bench/run-bench-background.sh
#   RUNS=7 BUILD_DIR=/tmp/mqb BENCH_DISPLAY=:97 bench/run-bench-background.sh
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
RUNS="${RUNS:-5}"
SCREEN_W=3840
SCREEN_H=2160

need_tools Xvfb convert cmake ninja
build_release nextchain

make_work_folder
# BENCH_DISPLAY=:N picks the display number; otherwise the first free one.
start_xvfb "${SCREEN_W}x${SCREEN_H}" "${BENCH_DISPLAY:-}" || exit 1
use_own_runtime

# A photograph-like 8000 x 8000 JPEG (a seeded fractal, so every run reads
# the same picture).
echo "drawing the 8000 x 8000 background ..." >&2
convert -seed 7 -size 8000x8000 plasma:fractal -quality 90 "$WORK/big.jpg"

write_settings "$WORK/builtin"
write_settings "$WORK/own" "$WORK/big.jpg"

# A chain that stops short prints no hwm_kb, which the loop below reports.
run() { XDG_CONFIG_HOME="$WORK/$1" "$BUILD_DIR/bench/nextchain" 2>/dev/null | tail -1 || true; }

# Warm the file cache once for each.
run builtin >/dev/null; run own >/dev/null

echo "Next chain: $RUNS runs each, interleaved ..." >&2
: > "$WORK/builtin.txt"; : > "$WORK/own.txt"
for _ in $(seq 1 "$RUNS"); do
    for which in builtin own; do
        line=$(run "$which")
        [ -n "$(field "$line" hwm_kb)" ] || { echo "the Next chain did not reach board 5 ($which)" >&2; exit 1; }
        echo "$line" >> "$WORK/$which.txt"
    done
done

peak() { while read -r l; do field "$l" hwm_kb; done < "$WORK/$1.txt" | sort -n | tail -1; }
board_ms() { while read -r l; do field "$l" open_ms | cut -d, -f"$2"; done < "$WORK/$1.txt" | median; }

OWN_KB=$(peak own)
BUILTIN_KB=$(peak builtin)
OWN_MB=$(awk -v k="$OWN_KB" 'BEGIN {printf "%.1f", k / 1024}')
BUILTIN_MB=$(awk -v k="$BUILTIN_KB" 'BEGIN {printf "%.1f", k / 1024}')
WORST=0
DETAIL=""
for b in 1 2 3 4 5; do
    o=$(board_ms own "$b"); i=$(board_ms builtin "$b")
    d=$(awk -v o="$o" -v i="$i" 'BEGIN {printf "%.1f", o - i}')
    WORST=$(awk -v d="$d" -v w="$WORST" 'BEGIN {print (d > w ? d : w)}')
    DETAIL="$DETAIL board $b: $o vs $i ms;"
done

printf '\n'
printf '| measure | goal | result | |\n'
printf '|---|---|---|---|\n'
printf '| peak memory at %sx%s, board 5 reached by Next with an 8000 x 8000 JPEG background (VmHWM, highest of %s runs) | <= 150 MB | %s MB (built-in background: %s MB) | %s |\n' \
    "$SCREEN_W" "$SCREEN_H" "$RUNS" "$OWN_MB" "$BUILTIN_MB" "$(verdict "$OWN_MB" 150)"
printf '| board opening, that background against the built-in one (median of %s runs, worst board) | <= +50 ms | %+.1f ms | %s |\n' \
    "$RUNS" "$WORST" "$(verdict "$WORST" 50)"
printf '\nopening times, own vs built-in background (median ms):%s\n' "$DETAIL"
print_machine
