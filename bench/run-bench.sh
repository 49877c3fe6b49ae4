#!/usr/bin/env bash
# Builds the game in Release and measures it under Xvfb (1280 x 800):
#   - start-up to the menu's first frame, against a bare Qt window with one
#     Persian label and an empty one, started the same way in the same run
#     (bench/startup.sh; median of RUNS runs each);
#   - peak memory (VmHWM) on the menu and with a level board open;
#   - idle CPU on the menu and on an open level board over IDLE_SECONDS;
#   - click on a difference -> its outline on screen (bench/clickprobe).
# Prints one table. Not a test; nothing here runs in CI.
#
#   bench/run-bench.sh            # build dir: build-bench beside the sources
#   RUNS=31 IDLE_SECONDS=20 BUILD_DIR=/tmp/mqb bench/run-bench.sh
#   BENCH_DISPLAY=:59 bench/run-bench.sh   # on a display number of your choosing
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
RUNS="${RUNS:-15}"
IDLE_SECONDS="${IDLE_SECONDS:-10}"
SCREEN_W=1280
SCREEN_H=800

need_tools Xvfb xdotool cmake ninja
build_release morvane-quillet barewindow clickprobe

make_work_folder
# A display of our own (BENCH_DISPLAY=:N names one).
start_xvfb "${SCREEN_W}x${SCREEN_H}" "${BENCH_DISPLAY:-}" || exit 1
# Settings of our own: no player background.
export XDG_CONFIG_HOME="$WORK/config"
write_settings "$XDG_CONFIG_HOME"
use_own_runtime
copy_game

# ---- start-up: bench/startup.sh (first frame of the game against a bare
# window with one Persian label and an empty one, interleaved, median of RUNS) ----
eval "$(STARTUP_RUNS="$RUNS" GAME="$GAME" BUILD_DIR="$BUILD_DIR" "$SRC/bench/startup.sh")"
GAME_MS=$game_ms; LABEL_MS=$label_ms; BARE_MS=$bare_ms
RATIO=$ratio_bare; LABEL_RATIO=$ratio
read -r -a game_times <<< "$game_runs"; read -r -a bare_times <<< "$bare_runs"
GAME_MIN=$(printf '%s\n' "${game_times[@]}" | sort -n | head -1)
BARE_MIN=$(printf '%s\n' "${bare_times[@]}" | sort -n | head -1)
RATIO_MIN=$(awk -v g="$GAME_MIN" -v b="$BARE_MIN" 'BEGIN {printf "%.2f", (b > 0 ? g / b : 0)}')
# ---- end of start-up ----

HZ=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
vm_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
idle_cpu() { # pid seconds -> percent of one core
    local a b
    a=$(cpu_ticks "$1"); sleep "$2"; b=$(cpu_ticks "$1")
    awk -v d=$((b - a)) -v hz="$HZ" -v s="$2" 'BEGIN {printf "%.2f", 100 * d / hz / s}'
}
visible_count() { xdotool search --onlyvisible --name '^Morvane Quillet$' 2>/dev/null | wc -l; }

echo "memory and idle CPU ($IDLE_SECONDS s each) ..." >&2
"$GAME" >/dev/null 2>&1 &
APP_PID=$!
until [ "$(visible_count)" -ge 1 ]; do sleep 0.05; done
sleep 2
MENU_CPU=$(idle_cpu "$APP_PID" "$IDLE_SECONDS")
MENU_HWM_AFTER=$(vm_kb "$APP_PID" VmHWM)

# Level 1 on the menu: the artwork is centred, level 1's hot-spot centre
# lies at twips (1350, 2500) inside it.
PX=$(( (SCREEN_W * 15 - 12750) / 2 / 15 + 90 ))
PY=$(( (SCREEN_H * 15 - 4500) / 2 / 15 + 167 ))
click_at "$PX" "$PY" 0
for _ in $(seq 1 200); do [ "$(visible_count)" -ge 2 ] && break; sleep 0.05; done
if [ "$(visible_count)" -lt 2 ]; then echo "the level board did not open" >&2; exit 1; fi
sleep 2
BOARD_CPU=$(idle_cpu "$APP_PID" "$IDLE_SECONDS")
BOARD_HWM=$(vm_kb "$APP_PID" VmHWM)
kill -9 "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

echo "click to outline ..." >&2
PROBE=$("$BUILD_DIR/bench/clickprobe" 2>/dev/null | tail -1)
probe() { field "$PROBE" "$1"; }
CLICKS=$(probe clicks)
FLUSH_MED=$(probe flush_median_ms)
FLUSH_MAX=$(probe flush_max_ms)
PAINT_MED=$(probe paint_median_ms)

mb() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }

MENU_MB=$(awk -v k="$MENU_HWM_AFTER" 'BEGIN {print k / 1024}')
BOARD_MB=$(awk -v k="$BOARD_HWM" 'BEGIN {print k / 1024}')

printf '\n'
printf '| measure | goal | result | |\n'
printf '|---|---|---|---|\n'
printf '| start-up to the menu'"'"'s first frame, against a bare window with one Persian label (median of %s, interleaved; bench/startup.sh) | <= 1.25 x label window | %s ms vs label window %s ms = %s x | %s |\n' \
    "$RUNS" "$GAME_MS" "$LABEL_MS" "$LABEL_RATIO" "$(verdict "$LABEL_RATIO" 1.25)"
printf '| start-up to the menu'"'"'s first frame, against an empty bare window (same runs, median of %s; fastest run in brackets) | <= 1.5 x bare window | %s ms vs bare %s ms = %s x (%s vs %s ms = %s x) | %s |\n' \
    "$RUNS" "$GAME_MS" "$BARE_MS" "$RATIO" "$GAME_MIN" "$BARE_MIN" "$RATIO_MIN" "$(verdict "$RATIO" 1.5)"
printf '| peak memory, menu (VmHWM) | <= 60 MB | %s | %s |\n' "$(mb "$MENU_HWM_AFTER")" "$(verdict "$MENU_MB" 60)"
printf '| peak memory, level board open (VmHWM) | <= 60 MB | %s | %s |\n' "$(mb "$BOARD_HWM")" "$(verdict "$BOARD_MB" 60)"
printf '| idle CPU, menu (%s s) | <= 1 %% | %s %% | %s |\n' "$IDLE_SECONDS" "$MENU_CPU" "$(verdict "$MENU_CPU" 1)"
printf '| idle CPU, level board (%s s) | <= 2 %% | %s %% | %s |\n' "$IDLE_SECONDS" "$BOARD_CPU" "$(verdict "$BOARD_CPU" 2)"
printf '| click on a zone -> outline flushed to X (median / max of %s clicks; outline painted at %s ms median) | <= 16.7 ms | %s / %s ms | %s |\n' \
    "$CLICKS" "$PAINT_MED" "$FLUSH_MED" "$FLUSH_MAX" "$(verdict "${FLUSH_MED:-999}" 16.7)"
printf '\nstart-up runs (ms): game %s; label %s; bare %s\n' "$game_runs" "$label_runs" "$bare_runs"
print_machine
