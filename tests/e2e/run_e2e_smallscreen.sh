#!/usr/bin/env bash
# End-to-end test on screens smaller than the layout (800 x 600, 1024 x 600):
# the game draws the boards smaller, and the menu only as far as it must to
# fit, and level 1 is played to its end with real clicks at the centre of
# every difference, in screen coordinates worked out from the layout and the
# expected scales. Usage: run_e2e_smallscreen.sh
# path/to/morvane-quillet
set -uo pipefail

game_bin=$(readlink -f "$1")
work=$(mktemp -d /tmp/mq-e2e-small.XXXXXX)
shots=${MQ_E2E_SHOTS:-$work/shots}
mkdir -p "$shots"

support="$(dirname "$(readlink -f "$0")")/../support"
. "$support/checks.sh"
. "$support/xdisplay.sh"

game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

# Pixels of a length in twips at the scale (nearest, halves away from zero).
px() { awk -v t="$1" -v s="$2" 'BEGIN { v = t * s / 15; printf "%d", (v < 0 ? -int(-v + 0.5) : int(v + 0.5)) }'; }
# Twips of a length in pixels at the scale.
tw() { awk -v p="$1" -v s="$2" 'BEGIN { printf "%d", int(p * 15 / s + 0.5) }'; }
# Left (or Top) in pixels of a box of `box` pixels centred on `screen` pixels.
centred() {
  local screen_t box_t
  screen_t=$(tw "$1" "$3"); box_t=$(tw "$2" "$3")
  px $(( (screen_t - box_t) / 2 )) "$3"
}

# Board 1's differences in play: hot-spot Left, Top, width, height in twips.
zones="9480,5640,615,615 9600,2880,975,900 13200,3360,330,270 12880,7320,820,615
10980,6780,255,255 14640,6240,255,345 8640,1620,615,480"

play_level_one() { # width height board-scale menu-scale
  local w=$1 h=$2 s=$3 ms=$4 tag="${1}x${2}"
  local app="$work/$tag/app" config="$work/$tag/config"
  mkdir -p "$app" "$config/Morvane"
  cp "$game_bin" "$app/morvane-quillet"
  module="$(dirname "$game_bin")/libmqsound.so"
  if [ -e "$module" ]; then cp "$module" "$app/"; fi
  printf '[Ver5]\nInstall=Yes\n' > "$config/Morvane/Morvane.conf"

  start_xvfb "${w}x${h}" || { fail "$tag: Xvfb did not start"; return; }

  XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb "$app/morvane-quillet" >"$work/$tag.log" 2>&1 &
  game_pid=$!
  local n=0
  until xdotool search --onlyvisible --name '^Morvane Quillet$' >/dev/null 2>&1; do
    n=$((n + 1)); [ $n -gt 100 ] && break; sleep 0.1
  done
  sleep 1
  import -window root "$shots/$tag-menu.png" 2>/dev/null

  # The menu artwork (850 x 300) at its own scale, centred; level 1's button.
  local mw mh mx my
  mw=$(px 12750 "$ms"); mh=$(px 4500 "$ms")
  mx=$(centred "$w" "$mw" "$ms"); my=$(centred "$h" "$mh" "$ms")
  check "$tag: the menu lies on the screen" test "$mx" -ge 0 -a "$my" -ge 0 -a $((mx + mw)) -le "$w"
  click_at $((mx + $(px 1350 "$ms"))) $((my + $(px 2500 "$ms"))) 1.5
  import -window root "$shots/$tag-board1.png" 2>/dev/null

  # The board picture (1001 x 530 in a one-pixel frame) at the scale, centred.
  local bw bh bx by
  bw=$(( $(px 15015 "$s") + 2 )); bh=$(( $(px 7950 "$s") + 2 ))
  bx=$(centred "$w" "$bw" "$s"); by=$(centred "$h" "$bh" "$s")
  check "$tag: the board picture lies on the screen" test "$bx" -ge 0 -a $((bx + bw)) -le "$w" -a $((by + bh)) -le "$h"
  local z x y zw zh
  for z in $zones; do
    IFS=, read -r x y zw zh <<<"$z"
    local cx=$(( bx + 1 + $(px "$x" "$s") + ($(px "$zw" "$s") - 1) / 2 ))
    local cy=$(( by + 1 + $(px "$y" "$s") + ($(px "$zh" "$s") - 1) / 2 ))
    check "$tag: difference at $cx,$cy is on the screen" test "$cx" -lt "$w" -a "$cy" -lt "$h"
    click_at "$cx" "$cy" 0.3
  done
  sleep 1
  import -window root "$shots/$tag-solved.png" 2>/dev/null
  # The first solve of level 1 stores level 1 reached ("1" encoded twice).
  check "$tag: level 1 is finished" test "$(sed -n 4p "$app/SaveGame5.sav" | tr -d '\r')" = "<l>250252257</l>"

  kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; game_pid=""
  stop_xvfb
}

play_level_one 800 600 0.79 0.94
play_level_one 1024 600 0.86 1

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
