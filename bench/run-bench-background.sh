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

SRC="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$SRC/build-bench}"
RUNS="${RUNS:-5}"
SCREEN_W=3840
SCREEN_H=2160

for tool in Xvfb convert cmake ninja; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install xvfb imagemagick cmake ninja-build)" >&2; exit 1; }
done

echo "building (Release) in $BUILD_DIR ..." >&2
cmake -S "$SRC" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DMQ_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD_DIR" --target nextchain >/dev/null

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# BENCH_DISPLAY=:N picks the display number; otherwise the first free one.
DISP="${BENCH_DISPLAY:-}"
[ -n "$DISP" ] || for n in $(seq 91 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then DISP=":$n"; break; fi
done
[ -n "$DISP" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$DISP" -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
export DISPLAY="$DISP"
for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# A photograph-like 8000 x 8000 JPEG (a seeded fractal, so every run reads
# the same picture).
echo "drawing the 8000 x 8000 background ..." >&2
convert -seed 7 -size 8000x8000 plasma:fractal -quality 90 "$WORK/big.jpg"

settings() { # name [background path]
    mkdir -p "$WORK/$1/Morvane"
    printf '[Ver5]\nInstall=Yes\n' > "$WORK/$1/Morvane/Morvane.conf"
    [ -n "${2:-}" ] && printf 'BG=%s\n' "$2" >> "$WORK/$1/Morvane/Morvane.conf"
    return 0
}
settings builtin
settings own "$WORK/big.jpg"

run() { XDG_CONFIG_HOME="$WORK/$1" "$BUILD_DIR/bench/nextchain" 2>/dev/null | tail -1; }
field() { echo "$1" | tr ' ' '\n' | awk -F= -v k="$2" '$1 == k {print $2}'; }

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

median() { sort -n | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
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
verdict() { awk -v v="$1" -v g="$2" 'BEGIN {print (v <= g ? "met" : "MISSED")}'; }

printf '\n'
printf '| measure | goal | result | |\n'
printf '|---|---|---|---|\n'
printf '| peak memory at %sx%s, board 5 reached by Next with an 8000 x 8000 JPEG background (VmHWM, highest of %s runs) | <= 150 MB | %s MB (built-in background: %s MB) | %s |\n' \
    "$SCREEN_W" "$SCREEN_H" "$RUNS" "$OWN_MB" "$BUILTIN_MB" "$(verdict "$OWN_MB" 150)"
printf '| board opening, that background against the built-in one (median of %s runs, worst board) | <= +50 ms | %+.1f ms | %s |\n' \
    "$RUNS" "$WORST" "$(verdict "$WORST" 50)"
printf '\nopening times, own vs built-in background (median ms):%s\n' "$DETAIL"
printf 'machine: %s cores, load average %s\n' "$(nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)"
