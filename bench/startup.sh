#!/usr/bin/env bash
# Start-up to the first frame: the game's menu against two yardsticks started
# the same way in the same run - a bare Qt window with one Persian label in
# the game's font (the goal: the menu within 1.25 x of it) and an empty bare
# window. The three programs take turns, run after run; each figure is the
# median of STARTUP_RUNS runs.
#
# Each run is timed by bench/firstframe, one quiet X client that is told of
# the window's mapping and of the first drawing into it; nothing polls the X
# server while the program starts. The time runs from just before the
# program is started to its first frame (the time to its mapping is kept as
# well).
#
#   bench/startup.sh              # standalone: builds in Release, own Xvfb
#   STARTUP_RUNS=31 bench/startup.sh
#
# bench/run-bench.sh calls it with GAME (the game to start), BUILD_DIR and a
# prepared DISPLAY and settings folder; it then prints only key=value lines
# (game_ms, label_ms, bare_ms, ratio, ratio_bare, the mapping times
# game_map_ms, label_map_ms, bare_map_ms, and the runs) for the caller to eval.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
STARTUP_RUNS="${STARTUP_RUNS:-15}"
GOAL=1.25

STANDALONE=0
if [ -z "${GAME:-}" ]; then
    STANDALONE=1
    need_tools Xvfb cmake ninja
    build_release morvane-quillet barewindow barelabel firstframe
else
    cmake --build "$BUILD_DIR" --target barewindow barelabel firstframe >/dev/null
fi

LABEL="$BUILD_DIR/bench/barelabel"
BARE="$BUILD_DIR/bench/barewindow"
FIRSTFRAME="$BUILD_DIR/bench/firstframe"

make_work_folder
if [ "$STANDALONE" = 1 ]; then
    start_xvfb 1280x800 "${STARTUP_DISPLAY:-}" || exit 1
    # No player background.
    export XDG_CONFIG_HOME="$WORK/config"
    write_settings "$XDG_CONFIG_HOME"
    use_own_runtime
    copy_game
fi

# One run: prints "<first frame ms> <mapped ms>" counted from just before the
# program starts, or nothing when it ended or did not draw within 20 s (such
# a run is left out of the medians and counted). The program is killed
# afterwards.
startup_run() {
    local title="$1"; shift
    local out="$WORK/firstframe.out" watcher pid t0 mapped frame
    : > "$out"
    timeout 20 "$FIRSTFRAME" "$title" > "$out" 2>/dev/null &
    watcher=$!
    until grep -q ready "$out"; do
        kill -0 "$watcher" 2>/dev/null || { echo "firstframe could not start" >&2; return; }
        sleep 0.01
    done
    t0=${EPOCHREALTIME/./}
    "$@" >/dev/null 2>&1 &
    pid=$!
    wait -n "$watcher" "$pid" || true
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    read -r mapped frame < <(grep -v ready "$out" || true) || true
    if [ -z "${frame:-}" ]; then
        echo "no first frame: $title" >&2
        return
    fi
    awk -v t0="$t0" -v m="$mapped" -v f="$frame" \
        'BEGIN {printf "%.1f %.1f\n", (f / 1000 - t0) / 1000, (m / 1000 - t0) / 1000}'
}

median_of() { printf '%s\n' "$@" | median; }
ratio_of() { awk -v g="$1" -v b="$2" 'BEGIN {printf "%.2f", (b > 0 ? g / b : 0)}'; }

game_runs=(); label_runs=(); bare_runs=()
game_maps=(); label_maps=(); bare_maps=()
failed=0
run_one() { # name title program...
    local name="$1"; shift
    local r
    r=$(startup_run "$@")
    if [ -z "$r" ]; then failed=$((failed + 1)); return; fi
    eval "${name}_runs+=(\"${r% *}\"); ${name}_maps+=(\"${r#* }\")"
}

# One warm-up each (file cache, font cache, the progress file's creation).
startup_run 'Morvane Quillet' "$GAME" >/dev/null
startup_run 'Morvane Quillet Label' "$LABEL" >/dev/null
startup_run 'Morvane Quillet Bare' "$BARE" >/dev/null

echo "start-up: $STARTUP_RUNS runs each, interleaved ..." >&2
for _ in $(seq 1 "$STARTUP_RUNS"); do
    run_one game 'Morvane Quillet' "$GAME"
    run_one label 'Morvane Quillet Label' "$LABEL"
    run_one bare 'Morvane Quillet Bare' "$BARE"
done
game_ms=$(median_of "${game_runs[@]}")
label_ms=$(median_of "${label_runs[@]}")
bare_ms=$(median_of "${bare_runs[@]}")
ratio=$(ratio_of "$game_ms" "$label_ms")
ratio_bare=$(ratio_of "$game_ms" "$bare_ms")
game_map_ms=$(median_of "${game_maps[@]}")
label_map_ms=$(median_of "${label_maps[@]}")
bare_map_ms=$(median_of "${bare_maps[@]}")

if [ "$STANDALONE" = 0 ]; then
    printf 'game_ms=%s\nlabel_ms=%s\nbare_ms=%s\nratio=%s\nratio_bare=%s\n' \
        "$game_ms" "$label_ms" "$bare_ms" "$ratio" "$ratio_bare"
    printf 'game_map_ms=%s\nlabel_map_ms=%s\nbare_map_ms=%s\n' \
        "$game_map_ms" "$label_map_ms" "$bare_map_ms"
    printf 'game_runs="%s"\nlabel_runs="%s"\nbare_runs="%s"\nfailed_runs=%s\n' \
        "${game_runs[*]}" "${label_runs[*]}" "${bare_runs[*]}" "$failed"
    exit 0
fi

printf '\n| measure | goal | result | |\n|---|---|---|---|\n'
printf '| start-up to the menu'"'"'s first frame (median of %s, interleaved) | <= %s x label window | %s ms vs label window %s ms = %s x (empty window %s ms) | %s |\n' \
    "$STARTUP_RUNS" "$GOAL" "$game_ms" "$label_ms" "$ratio" "$bare_ms" "$(verdict "$ratio" "$GOAL")"
printf '\nfirst frame (ms): game %s; label %s; bare %s\n' "${game_runs[*]}" "${label_runs[*]}" "${bare_runs[*]}"
printf 'mapped, medians (ms): game %s; label %s; bare %s; runs without a frame: %s\n' \
    "$game_map_ms" "$label_map_ms" "$bare_map_ms" "$failed"
print_machine
