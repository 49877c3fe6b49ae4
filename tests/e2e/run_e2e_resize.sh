#!/usr/bin/env bash
# End-to-end test of a new screen size while the game runs: level 1 is open
# over the menu on a 1280 x 800 screen, one difference found, when the
# screen becomes 1024 x 768. Every window of the game then covers the new
# screen, the found difference is still drawn where the picture now lies,
# the clock goes on, and the rest of the board is played to its end with
# clicks at the new places. The menu's buttons are reached on the new
# screen, and a board opened after the screen shrinks to 800 x 600 is drawn
# for that screen.
#
# Debian 12's Xvfb keeps the one mode it starts with (RANDR cannot change
# it), so the game runs on Xephyr, which takes new sizes through RANDR
# (xrandr -s), nested in an Xvfb.
# Usage: run_e2e_resize.sh path/to/morvane-quillet path/to/datafield
set -uo pipefail

game_bin=$(readlink -f "$1")
datafield=$(readlink -f "$2")
work=$(mktemp -d /tmp/mq-e2e-resize.XXXXXX)
shots=${MQ_E2E_SHOTS:-$work/shots}
mkdir -p "$work/app" "$work/config/Morvane" "$shots"
cp "$game_bin" "$work/app/morvane-quillet"
save="$work/app/SaveGame5.sav"
# The link page has been seen: no browser is asked for.
printf '[Ver5]\nInstall=Yes\n' > "$work/config/Morvane/Morvane.conf"

support="$(dirname "$(readlink -f "$0")")/../support"
. "$support/checks.sh"
. "$support/xdisplay.sh"

xephyr_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xephyr_pid" ] && kill "$xephyr_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

# The host display, large enough for every size the game's screen takes.
start_xvfb 1600x1200 || exit 1
exec 6< <(exec Xephyr -displayfd 1 -screen 1280x800 -resizeable -nolisten tcp 2>/dev/null)
xephyr_pid=$!
read -r -t 20 dispnum <&6 || { echo "Xephyr did not start"; exit 1; }
export DISPLAY=":$dispnum"
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb

# Pixels of a length in twips at the factor (nearest, halves away from zero).
px() { awk -v t="$1" -v s="$2" 'BEGIN { v = t * s / 15; printf "%d", (v < 0 ? -int(-v + 0.5) : int(v + 0.5)) }'; }
# Twips of a length in pixels at the factor.
tw() { awk -v p="$1" -v s="$2" 'BEGIN { printf "%d", int(p * 15 / s + 0.5) }'; }
# Left (or Top) in pixels of a box of `box` pixels centred on `screen` pixels.
centred() {
  local screen_t box_t
  screen_t=$(tw "$1" "$3"); box_t=$(tw "$2" "$3")
  px $(( (screen_t - box_t) / 2 )) "$3"
}
root_size() { xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
# Every shown window of the game lies on a screen of w x h; the game's own
# full-screen windows cover it exactly.
windows_fit() {
  local w=$1 h=$2 id bad=0 X Y WIDTH HEIGHT SCREEN WINDOW
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt "$w" ] || [ $((Y + HEIGHT)) -gt "$h" ]; then
      echo "  $(xdotool getwindowname "$id") at $X,$Y ${WIDTH}x$HEIGHT"; bad=1
    fi
  done
  for id in $(xdotool search --onlyvisible --name '^Morvane Quillet$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$X,$Y ${WIDTH}x$HEIGHT" != "0,0 ${w}x$h" ]; then
      echo "  a game window at $X,$Y ${WIDTH}x$HEIGHT"; bad=1
    fi
  done
  return $bad
}
game_windows() { xdotool search --onlyvisible --name '^Morvane Quillet$' 2>/dev/null | wc -l; }
wait_windows() { # count
  local n=0
  until [ "$(game_windows)" -ge "$1" ]; do n=$((n + 1)); [ $n -gt 100 ] && return 1; sleep 0.1; done
}
# Pixel colour at x,y of screenshot $1 as "r,g,b" (checks.sh), near a colour.
green_at() { near "$(pixel "$1" "$2" "$3")" 0 192 0 40; }
# A crop of a screenshot, as its pixels' checksum.
crop_sum() { convert "$shots/$1.png" -crop "$2" +repage rgb:- | md5sum; }

# Board 1's differences in play: hot-spot Left, Top, width, height in twips
# (zone 1 first), and zone 1's outline.
zones="9480,5640,615,615 9600,2880,975,900 13200,3360,330,270 12880,7320,820,615
10980,6780,255,255 14640,6240,255,345 8640,1620,615,480"
outline1_left=9495; outline1_top=5655 # one pixel of frame: 15 twips in
# The centre of a difference on a board drawn at the factor on a w x h screen.
zone_centre() { # zone w h factor -> "x y"
  local x y zw zh bx by
  IFS=, read -r x y zw zh <<<"$1"
  bx=$(centred "$2" $(( $(px 15015 "$4") + 2 )) "$4"); by=$(centred "$3" $(( $(px 7950 "$4") + 2 )) "$4")
  echo $(( bx + 1 + $(px "$x" "$4") + ($(px "$zw" "$4") - 1) / 2 )) $(( by + 1 + $(px "$y" "$4") + ($(px "$zh" "$4") - 1) / 2 ))
}
# Where zone 1's found outline shows its left edge: "x y".
outline_one() { # w h factor
  local bx by
  bx=$(centred "$1" $(( $(px 15015 "$3") + 2 )) "$3"); by=$(centred "$2" $(( $(px 7950 "$3") + 2 )) "$3")
  echo $(( bx + $(px "$outline1_left" "$3") )) $(( by + $(px "$outline1_top" "$3") + $(px 300 "$3") ))
}
# The menu's artwork (850 x 300), centred at the menu's own factor: "x y".
menu_at() { echo "$(centred "$1" "$(px 12750 "$3")" "$3")" "$(centred "$2" "$(px 4500 "$3")" "$3")"; }

"$work/app/morvane-quillet" >"$work/game.log" 2>&1 &
game_pid=$!
wait_windows 1 || { fail "the menu shows"; exit 1; }
sleep 1
check "the screen starts at 1280 x 800" test "$(root_size)" = 1280x800

# Level 1 from the menu, and its zone 1 found.
read -r mx my < <(menu_at 1280 800 1)
click_at $((mx + 90)) $((my + 167)) 1.5 # ImgLevel1
wait_windows 2 || fail "level 1 shows"
first=${zones%% *}
read -r x y < <(zone_centre "$first" 1280 800 1)
click_at "$x" "$y" 0.8
shot before
read -r ox oy < <(outline_one 1280 800 1)
check "zone 1's outline shows on the 1280 x 800 screen" green_at before "$ox" "$oy"

# The screen shrinks under the open board.
xrandr -s 1024x768 >/dev/null 2>&1
sleep 2
check "the screen is 1024 x 768 now" test "$(root_size)" = 1024x768
shot resized
check "every window covers or lies on the 1024 x 768 screen" windows_fit 1024 768
read -r ox oy < <(outline_one 1024 768 1)
check "zone 1 is still found, its outline on the picture centred anew" green_at resized "$ox" "$oy"
# The time shown at the toolbar's right end, on the new screen.
timer="$(px 2100 1)x$(px 495 1)+$(px $(( $(tw 1024 1) - 3900 )) 1)+$(px 90 1)"
sleep 1.2
shot ticked
check "the clock still runs" test "$(crop_sum resized "$timer")" != "$(crop_sum ticked "$timer")"

# The other six differences, at their new places, finish the board.
for z in ${zones#* }; do
  read -r x y < <(zone_centre "$z" 1024 768 1)
  click_at "$x" "$y" 0.3
done
sleep 1
shot solved
# The first solve of level 1 stores level 1 reached.
check "level 1 is finished on the new screen" test "$("$datafield" "$save" l)" = 1
click_at 38 40 1.2 # the toolbar's back arrow
check "level 1 closed" test "$(game_windows)" = 1
left=$("$datafield" "$save" t)
check "level 1 stored the time it used ($((left / 6)) s left)" test "$left" -le $((535 * 6))

# The menu on the new screen: settings can be reached and closed.
read -r mx my < <(menu_at 1024 768 1)
click_at $((mx + 799)) $((my + 286)) 1.2 # ImgConfig
dialog=$(xdotool search --onlyvisible --name '^Setting$' 2>/dev/null | head -1)
check "the settings dialog opens from the menu on the new screen" test -n "$dialog"
check "every window lies on the screen with the settings dialog open" windows_fit 1024 768
shot settings
if [ -n "$dialog" ]; then
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  click_at $((X + $(px 4050 1))) $((Y + $(px 2610 1))) 1 # ImgOK
  check "the settings dialog closes" test -z "$(xdotool search --onlyvisible --name '^Setting$' 2>/dev/null)"
fi

# Smaller again: the menu shrinks to fit, and a board opened now is drawn for
# the 800 x 600 screen.
xrandr -s 800x600 >/dev/null 2>&1
sleep 2
check "the menu covers the 800 x 600 screen" windows_fit 800 600
read -r mx my < <(menu_at 800 600 0.94)
click_at $((mx + $(px 1350 0.94))) $((my + $(px 2500 0.94))) 1.5 # ImgLevel1
wait_windows 2 || fail "level 1 shows on the 800 x 600 screen"
check "the board opened afterwards covers the 800 x 600 screen" windows_fit 800 600
read -r x y < <(zone_centre "$first" 800 600 0.79)
click_at "$x" "$y" 0.8
shot small
read -r ox oy < <(outline_one 800 600 0.79)
check "a difference is found where the board draws it at 800 x 600" green_at small "$ox" "$oy"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
