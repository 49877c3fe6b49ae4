#!/usr/bin/env bash
# End-to-end test: starts the built game under Xvfb in a temporary program
# folder with a private settings home and a recorder in place of the browser,
# then drives it with real clicks and checks what the player and the data files
# see. Usage: run_e2e.sh path/to/morvane-quillet
set -uo pipefail

game_bin=$(readlink -f "$1")
work=$(mktemp -d /tmp/mq-e2e.XXXXXX)
shots=${MQ_E2E_SHOTS:-$work/shots}
mkdir -p "$work/app" "$work/config" "$work/bin" "$shots"
cp "$game_bin" "$work/app/morvane-quillet"
# The sound module travels beside the program.
module="$(dirname "$game_bin")/libmqsound.so"
if [ -e "$module" ]; then cp "$module" "$work/app/"; fi
game="$work/app/morvane-quillet"
save="$work/app/SaveGame5.sav"
links="$work/links.log"
settings="$work/config/Morvane/Morvane.conf"

# The browser: record every address the game asks the desktop to open.
cat > "$work/bin/xdg-open" <<REC
#!/bin/sh
printf '%s\n' "\$*" >> "$links"
REC
chmod +x "$work/bin/xdg-open"

here=$(dirname "$(readlink -f "$0")")
. "$here/../support/checks.sh"
. "$here/../support/sound_server.sh"
. "$here/../support/xdisplay.sh"

# A display of our own, 1280 x 800.
start_xvfb 1280x800 || exit 1
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  stop_sound_server
  stop_xvfb
  # MQ_E2E_KEEP=1 keeps the folder (recordings, log) for a look afterwards.
  [ -n "${MQ_E2E_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

# A sound server of our own, so the game's sounds really play; what it plays
# is recorded and compared with the game's sound files.
start_sound_server || exit 1
# The recording holds what was asked for since it started (see sound_server.sh).
check_heard() {
  stop_recording
  local verdict
  if verdict=$(heard_as_asked); then ok "$1"; else fail "$1"; fi
  sed 's/^/   /' <<<"$verdict"
}
# A click whose sound is noted as asked for when the click has been sent (a
# busy machine may take a while to start xdotool, not to deliver its click).
sound_click() { # sound x y [wait]
  click_at "$2" "$3" 0; asked "$1"; sleep "${4:-0.4}"
}

export XDG_CONFIG_HOME="$work/config"
export PATH="$work/bin:$PATH"
export QT_QPA_PLATFORM=xcb

start_game() {
  "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
}
# Waits until the game's process has ended (up to $1 seconds).
wait_end() {
  local n=0
  while kill -0 "$game_pid" 2>/dev/null; do
    n=$((n + 1)); [ $n -gt $(( $1 * 10 )) ] && return 1; sleep 0.1
  done
  wait "$game_pid" 2>/dev/null; game_status=$?; game_pid=""
  return 0
}
wait_window() { xdotool search --sync --onlyvisible --name "$1" >/dev/null 2>&1 & local w=$!;
  local n=0; while kill -0 $w 2>/dev/null; do n=$((n+1)); [ $n -gt 150 ] && { kill $w; return 1; }; sleep 0.1; done; wait $w; }
# The game's shown windows other than the menu.
other_windows() { xdotool search --onlyvisible --name "Morvane Quillet" 2>/dev/null | grep -vx "$menu_win"; }
focused() { xdotool getwindowfocus -f 2>/dev/null; }
hex() { printf '0x%x' "$1"; }

# The menu artwork (850 x 300) is centred: its top-left on a 1280 x 800 screen.
MX=215; MY=250

# ---------------------------------------------------------------- first start
start_game
if wait_window "Morvane Quillet"; then ok "menu window shows"; else fail "menu window shows"; cat "$work/game.log"; exit 1; fi
sleep 1
shot menu
check "progress file created" test -f "$save"
check "progress file holds 540 seconds" test "$(field_line 3)" = "<t>250253249250253248250253250250252256</t>"
check "progress file holds no level solved" test "$(field_line 4)" = "<l>250252256</l>"
check "progress file has five CR LF lines" test "$(grep -c $'\r$' "$save")" = 5
check "link page opened once" test "$(grep -c 'link/?target=Morvane' "$links" 2>/dev/null)" = 1
check "Install setting stored" grep -q '^Install=Yes' "$settings"
geom=$(xdotool search --onlyvisible --name "Morvane Quillet" getwindowgeometry 2>/dev/null | tr '\n' ' ')
check "menu window covers the screen ($geom)" grep -q "1280x800" <<<"$geom"

# The exit button ends the program without touching the progress file.
before=$(md5sum "$save"; stat -c %Y "$save")
click_at $((MX + 828)) $((MY + 35)) 0.2
if wait_end 5; then ok "exit button ends the game"; else fail "exit button ends the game"; fi
check "exit left the progress file untouched" test "$before" = "$(md5sum "$save"; stat -c %Y "$save")"

# ---------------------------------------------------------- tampered file
touch -d "@$(( $(stat -c %Y "$save") + 1 ))" "$save"
start_game
if wait_end 10; then ok "a tampered progress file ends the game"; else fail "a tampered progress file ends the game"; fi
check "the tampered progress file is deleted" test ! -e "$save"
check "no window was shown for the tampered file" test -z "$(xdotool search --onlyvisible --name 'Morvane Quillet' 2>/dev/null)"

# ---------------------------------------------------------- second start
start_game
wait_window "Morvane Quillet" || fail "menu shows after the reset"
sleep 1
check "a fresh progress file after the tampered one" test "$(field_line 4)" = "<l>250252256</l>"
check "the link page is not opened again" test "$(grep -c 'link/?target=Morvane' "$links")" = 1

menu_win=$(xdotool search --onlyvisible --name "Morvane Quillet" 2>/dev/null | head -1)
menu_props=$(xprop -id "$menu_win")
check "the menu has a taskbar entry" eval '! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$menu_props"'
check "the menu has the focus" test "$(focused)" = "$menu_win"

# ---------------------------------------------------------- level 1
# The board picture (1001 x 530 in a one-pixel frame) is centred: the
# picture's top-left pixel on a 1280 x 800 screen.
PX=139; PY=135
t_before=$(field_line 3)
click_at $((MX + 90)) $((MY + 167)) 1.2          # ImgLevel1
shot board1-open
board_win=$(other_windows | head -1)
board_props=$(xprop -id "${board_win:-0}" 2>/dev/null)
check "the board has no taskbar entry" grep -q "_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_SKIP_TASKBAR" <<<"$board_props"
check "the board opened by the menu is owned by the menu" \
  grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(hex "$menu_win")\$" <<<"$board_props"
check "the board covers the screen" grep -q "_NET_WM_STATE_MAXIMIZED_HORZ" <<<"$board_props"
# Zone 1 of board 1: hot-spot 632,376 41x41, green outline on its edge.
# The recording starts before the find: on a quick machine its sound still
# plays when the wrong click below cuts it.
start_recording "$work/wrong-click.raw" || fail "recording the sound server"
sound_click 101 $((PX + 652)) $((PY + 396)) 0.6
shot board1-found
green=0
for dx in -2 -1 0 1; do
  for dy in 10 20 30; do
    near "$(pixel board1-found $((PX + 632 + dx)) $((PY + 376 + dy)))" 0 192 0 40 && green=1
  done
done
check "a found difference gets its green outline on the difference" test $green = 1
near "$(pixel board1-open $((PX + 631)) $((PY + 396)))" 0 192 0 40
check "no outline before the difference is found" test $? -ne 0
# A wrong click on the changed half: ten seconds off, and its sound is heard.
# A click on the picture's frame is no wrong click: nothing more is heard.
sound_click 102 $((PX + 760)) $((PY + 20)) 0.8
click_at $((PX + 760)) $((PY - 1)) 1.5
check_heard "the find's and the wrong click's sounds are heard, the frame click plays nothing"
click_at 38 40 1.0                                # imgBack: leave the board
check "the menu has the focus again after the board" test "$(focused)" = "$menu_win"
t_after=$(field_line 3)
check "leaving the board stored the time left" test "$t_after" != "$t_before"
check "leaving the board kept no level solved" test "$(field_line 4)" = "<l>250252256</l>"

# ---------------------------------------------------------- speed challenge
speedfile="$work/app/SaveGameSpeed5.sav"
click_at $((MX + 703)) $((MY + 286)) 1.2          # ImgRunSpeedMode
shot speed-start
check "the speed start screen created the best-time file" test -f "$speedfile"
check "best-time file: last time 100" test "$(sed -n 3p "$speedfile" | tr -d '\r')" = "<t>250252257250252256250252256</t>"
check "best-time file: best time 0" test "$(sed -n 4p "$speedfile" | tr -d '\r')" = "<b>250252256</b>"
# Like a board the menu opens: no taskbar entry, owned by the menu.
start_props=$(xprop -id "$(other_windows | head -1)" 2>/dev/null)
check "the speed start screen has no taskbar entry" \
  grep -q "_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_SKIP_TASKBAR" <<<"$start_props"
check "the speed start screen is owned by the menu" \
  grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(hex "$menu_win")\$" <<<"$start_props"
click_at $((400 + 458)) $((250 + 34)) 0.8         # imgEnd of the start screen
shot speed-closed
check "the menu has the focus again after the speed start screen" test "$(focused)" = "$menu_win"

# ---------------------------------------------------------- settings
convert -size 1280x800 gradient:'#2a7fff-#ff7f2a' "$work/mybg.png"
click_at $((MX + 800)) $((MY + 286)) 1.2          # ImgConfig
dlg=$(xdotool search --onlyvisible --name '^Setting$' 2>/dev/null | head -1)
if [ -n "$dlg" ]; then
  ok "settings dialog opens"
  eval "$(xdotool getwindowgeometry --shell "$dlg")"
  click_at $((X + 120)) $((Y + 52)) 0.3           # txtImg
  xdotool type --delay 5 "$work/mybg.png"; sleep 0.3
  shot settings
  click_at $((X + 270)) $((Y + 174)) 1.0          # ImgOK
  shot menu-background
  check "the background setting is stored" grep -q "^BG=$work/mybg.png" "$settings"
  check "the menu shows the chosen background" near "$(pixel menu-background 20 20)" 42 127 255 40
else
  fail "settings dialog opens"
fi

click_at $((MX + 828)) $((MY + 35)) 0.2
wait_end 5 || fail "exit at the end"

# ------------------------------------------- closed by the window manager
# A sound still playing when the menu is closed the way a window manager
# closes it (Alt+F4, log-out): the program ends cleanly and writes nothing.
start_game
wait_window "Morvane Quillet" || fail "menu shows for the window-manager close"
sleep 1
menu_win=$(xdotool search --onlyvisible --name "Morvane Quillet" 2>/dev/null | head -1)
click_at $((MX + 90)) $((MY + 167)) 1.2          # ImgLevel1
start_recording "$work/close.raw" || fail "recording the sound server"
sound_click 102 $((PX + 760)) $((PY + 20)) 0.3 # wrong click: its sound plays on
click_at 38 40 0.3                                # back to the menu
check_heard "a sound was playing at the close"
before=$(md5sum "$save" "$settings"; stat -c %Y "$save" "$settings")
"$here/wm_delete.py" "$menu_win"
if wait_end 10; then
  ok "a window-manager close ends the game"
  check "the game ended with status 0 (got $game_status)" test "$game_status" = 0
else
  fail "a window-manager close ends the game"
fi
check "the window-manager close wrote nothing" test "$before" = "$(md5sum "$save" "$settings"; stat -c %Y "$save" "$settings")"

# ------------------------------------------------------------ sounds heard
# Level 1 played as a player plays it, finds 2.5 s apart and a wrong click,
# to its solved sound, which replaces the last find's; then a find on the
# board opened again. Each sound is heard in full, the right one, on time.
start_game
wait_window "Morvane Quillet" || fail "menu shows for the sounds"
sleep 1
click_at $((MX + 90)) $((MY + 167)) 1.5          # ImgLevel1
# Board 1's differences in play: hot-spot Left, Top, width, height in twips.
zones="9480,5640,615,615 9600,2880,975,900 13200,3360,330,270 12880,7320,820,615
10980,6780,255,255 14640,6240,255,345 8640,1620,615,480"
zone_x() { echo $(( PX + ($1 + 7) / 15 + (($3 + 7) / 15 - 1) / 2 )); }
zone_y() { echo $(( PY + ($2 + 7) / 15 + (($4 + 7) / 15 - 1) / 2 )); }
start_recording "$work/level1.raw" || fail "recording the sound server"
n=0
for z in $zones; do
  IFS=, read -r x y zw zh <<<"$z"
  n=$((n + 1))
  if [ $n -lt 7 ]; then
    sound_click 101 "$(zone_x $x $y $zw $zh)" "$(zone_y $x $y $zw $zh)" 2.35
  else
    # The last find: its sound is cut by the solved sound 10 ms later.
    sound_click '101?' "$(zone_x $x $y $zw $zh)" "$(zone_y $x $y $zw $zh)" 0
    asked 103
    sleep 4
  fi
  [ $n = 2 ] && sound_click 102 $((PX + 760)) $((PY + 20)) 2.35
done
shot sounds-solved
click_at 38 40 1.0                                # imgBack
click_at $((MX + 90)) $((MY + 167)) 1.5          # ImgLevel1 again
IFS=, read -r x y zw zh <<<"${zones%% *}"
sound_click 101 "$(zone_x $x $y $zw $zh)" "$(zone_y $x $y $zw $zh)" 2.2
check_heard "finds 2.5 s apart, a wrong click and the solved board are heard in full"
check "level 1 was solved" test "$(field_line 4)" = "<l>250252257</l>"
click_at 38 40 1.0                                # imgBack
click_at $((MX + 828)) $((MY + 35)) 0.2
wait_end 5 || fail "exit after the sounds"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
