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

passed=0
failed=0
ok()   { echo "ok - $*"; passed=$((passed + 1)); }
fail() { echo "FAIL - $*"; failed=$((failed + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else fail "$what"; fi; }

# A display of our own, 1280 x 800.
exec 5< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 20 dispnum <&5 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$dispnum"
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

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
  wait "$game_pid" 2>/dev/null; game_pid=""
  return 0
}
wait_window() { xdotool search --sync --onlyvisible --name "$1" >/dev/null 2>&1 & local w=$!;
  local n=0; while kill -0 $w 2>/dev/null; do n=$((n+1)); [ $n -gt 150 ] && { kill $w; return 1; }; sleep 0.1; done; wait $w; }
click() { xdotool mousemove "$1" "$2"; sleep 0.15; xdotool click 1; sleep "${3:-0.4}"; }
shot() { import -window root "$shots/$1.png" 2>/dev/null; }
# Pixel colour at x,y of a screenshot as "r,g,b".
pixel() { convert "$shots/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:; }
near() { # near "r,g,b" r g b tolerance
  local IFS=,; set -- $1 "$2" "$3" "$4" "$5"
  local d=$(( ($1-$4)*($1-$4) + ($2-$5)*($2-$5) + ($3-$6)*($3-$6) ))
  [ $d -le $(( $7 * $7 )) ]
}
field_line() { sed -n "$1p" "$save" | tr -d '\r'; }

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
click $((MX + 828)) $((MY + 35)) 0.2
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

[ -f "$(dirname "$0")/e2e_more.sh" ] && . "$(dirname "$0")/e2e_more.sh"

click $((MX + 828)) $((MY + 35)) 0.2
wait_end 5 || fail "exit at the end"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
