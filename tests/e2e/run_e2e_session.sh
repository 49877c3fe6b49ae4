#!/usr/bin/env bash
# End-to-end test of the end of a session: the real game under Xvfb gets the
# signals a log-out, a closed terminal or Ctrl+C sends (SIGTERM, SIGHUP,
# SIGINT) on the menu, the speed start screen, a level board and a speed
# board. Each time it ends with status 0; an open level board stores the time
# it has used, and nothing else is written. Then a settings file or lock that
# is no plain file (a pipe, a link to a device): the menu shows all the same,
# what stands there is left alone, and SIGTERM still ends the game.
# Usage: run_e2e_session.sh path/to/morvane-quillet path/to/datafield
set -uo pipefail

game_bin=$(readlink -f "$1")
datafield=$(readlink -f "$2")
work=$(mktemp -d /tmp/mq-e2e-session.XXXXXX)
shots=${MQ_E2E_SHOTS:-$work/shots}
mkdir -p "$work/app" "$work/config/Morvane" "$shots"
cp "$game_bin" "$work/app/morvane-quillet"
game="$work/app/morvane-quillet"
save="$work/app/SaveGame5.sav"
speedfile="$work/app/SaveGameSpeed5.sav"
settings="$work/config/Morvane/Morvane.conf"
# The link page has been seen: no browser is asked for.
printf '[Ver5]\nInstall=Yes\n' > "$settings"
# Where it has not (no settings to read), the browser only notes the address.
links="$work/links.log"
mkdir -p "$work/bin"
cat > "$work/bin/xdg-open" <<REC
#!/bin/sh
printf '%s\n' "\$*" >> "$links"
REC
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

support="$(dirname "$(readlink -f "$0")")/../support"
. "$support/checks.sh"
. "$support/xdisplay.sh"

start_xvfb 1280x800 || exit 1
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb

# A script's background job starts with SIGINT ignored, and the game leaves
# ignored what it was started with ignored; with job control on it is not.
set -m
# Starts the game and waits for its menu, up to $1 tenths of a second (15 s).
start_game() {
  "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
  local n=0
  until menu_win=$(xdotool search --onlyvisible --name '^Morvane Quillet$' 2>/dev/null | head -1) \
        && [ -n "$menu_win" ]; do
    n=$((n + 1)); [ $n -gt "${1:-150}" ] && { fail "the menu shows"; return 1; }; sleep 0.1
  done
  sleep 0.8
}
# The game's shown windows other than the menu.
other_window() { xdotool search --onlyvisible --name '^Morvane Quillet$' 2>/dev/null | grep -vx "$menu_win" | head -1; }
wait_other_window() {
  local n=0
  until [ -n "$(other_window)" ]; do n=$((n + 1)); [ $n -gt 100 ] && return 1; sleep 0.1; done
}
hex() { printf '0x%x' "$1"; }
# Sends signal $1 and waits (up to 10 s) for the game to end; its status in
# game_status.
stop_with() {
  kill -"$1" "$game_pid"
  local n=0
  while kill -0 "$game_pid" 2>/dev/null; do
    n=$((n + 1)); [ $n -gt 100 ] && { game_status=timeout; return 1; }; sleep 0.1
  done
  wait "$game_pid"; game_status=$?; game_pid=""
}
files_state() { md5sum "$save" "$speedfile" "$settings" 2>/dev/null; stat -c '%n %Y' "$save" "$speedfile" "$settings" 2>/dev/null; }

# The menu artwork (850 x 300) and the speed start screen (480 x 300) are
# centred on the 1280 x 800 screen.
MX=215; MY=250
SX=400; SY=250

# ------------------------------------------------------------ the menu alone
start_game || exit 1
before=$(files_state)
stop_with HUP
check "SIGHUP on the menu ends the game with status 0 (got $game_status)" test "$game_status" = 0
check "SIGHUP on the menu writes nothing" test "$before" = "$(files_state)"

# ------------------------------------------------------ the speed start screen
start_game || exit 1
click_at $((MX + 703)) $((MY + 286)) 1.2          # ImgRunSpeedMode
wait_other_window || fail "the speed start screen shows"
shot speed-start
before=$(files_state)
stop_with TERM
check "SIGTERM on the speed start screen ends the game with status 0 (got $game_status)" test "$game_status" = 0
check "SIGTERM on the speed start screen writes nothing" test "$before" = "$(files_state)"

# ---------------------------------------------------------------- level 1
start_game || exit 1
check "a fresh countdown of 540 s" test "$("$datafield" "$save" t)" = $((540 * 6))
click_at $((MX + 90)) $((MY + 167)) 0.2          # ImgLevel1
wait_other_window || fail "level 1 shows"
sleep 6
shot level1
settings_before=$(md5sum "$settings")
stop_with TERM
check "SIGTERM on level 1 ends the game with status 0 (got $game_status)" test "$game_status" = 0
left=$("$datafield" "$save" t)
# Stored six to the second: at least six of the 540 seconds are gone, and
# no more than the test's own waits.
check "level 1 stored the time it used ($((left / 6)) s left)" \
  test "$left" -le $((535 * 6)) -a "$left" -ge $((500 * 6))
check "level 1 stored no level solved" test "$("$datafield" "$save" l)" = 0
check "the progress file still passes its stamp check" eval 'start_game && stop_with TERM'
check "SIGTERM on level 1 wrote no setting" test "$settings_before" = "$(md5sum "$settings")"

# ------------------------------------------------------------ a speed board
start_game || exit 1
click_at $((MX + 703)) $((MY + 286)) 1.2          # ImgRunSpeedMode
wait_other_window || fail "the speed start screen shows"
start_win=$(other_window)
click_at $((SX + 389)) $((SY + 107)) 1.2          # ImgSTART
n=0
until xdotool search --onlyvisible --name '^Morvane Quillet$' 2>/dev/null | grep -vxq -e "$menu_win" -e "$start_win"; do
  n=$((n + 1)); [ $n -gt 100 ] && { fail "speed board 1 shows"; break; }; sleep 0.1
done
shot speed-board
before=$(files_state)
stop_with INT
check "SIGINT on a speed board ends the game with status 0 (got $game_status)" test "$game_status" = 0
check "SIGINT on a speed board writes nothing" test "$before" = "$(files_state)"

# ------------------------------- a settings file or lock that is no plain file
# A device for a link to point at: a fresh one where devices may be made (as
# the superuser), the system's own otherwise, which the player cannot replace.
device_to_point_at() { # name major minor system-device
  if mknod "$work/$1" c "$2" "$3" 2>/dev/null; then echo "$work/$1"; else echo "$4"; fi
}
null_device=$(device_to_point_at null-device 1 3 /dev/null)
zero_device=$(device_to_point_at zero-device 1 5 /dev/zero)
# What stands where the settings store looks: the file (or its lock), and
# what it is.
while IFS='|' read -r at what; do
  [ -z "$at" ] && continue
  export XDG_CONFIG_HOME="$work/config-${at##*.}-${what// /-}"
  folder="$XDG_CONFIG_HOME/Morvane"
  mkdir -p "$folder"
  # A setting that is there to read when the lock is the odd one out.
  conf_before=""
  if [ "$at" = Morvane.conf.lock ]; then
    printf '[Ver5]\nUser=x\n' > "$folder/Morvane.conf"
    conf_before=$(md5sum < "$folder/Morvane.conf")
  fi
  case $what in
    pipe) mkfifo "$folder/$at"; device="" ;;
    "link to a device") ln -s "$null_device" "$folder/$at"; device=$null_device ;;
    "link to an endless device") ln -s "$zero_device" "$folder/$at"; device=$zero_device ;;
  esac
  : > "$links"
  if start_game 100; then
    ok "$at $what: the menu shows within 10 s"
    shot "settings-${at##*.}-${what// /-}"
    check "$at $what: the game runs without stored settings (the link page is asked for)" \
      grep -q . "$links"
  fi
  if [ -n "$device" ]; then
    check "$at $what: $device is still a device" test -c "$device" -a ! -L "$device"
    check "$at $what: the link is still a link to it" test "$(readlink "$folder/$at")" = "$device"
  else
    check "$at $what: the pipe is still a pipe" test -p "$folder/$at" -a ! -L "$folder/$at"
  fi
  [ -n "$conf_before" ] && check "$at $what: the settings file is as it was" \
    test "$conf_before" = "$(md5sum < "$folder/Morvane.conf")"
  stop_with TERM
  check "$at $what: SIGTERM ends the game with status 0 (got $game_status)" test "$game_status" = 0
  [ -n "$game_pid" ] && { kill -KILL "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; game_pid=""; }
done <<'CASES'
Morvane.conf|link to a device
Morvane.conf|pipe
Morvane.conf.lock|pipe
Morvane.conf.lock|link to an endless device
CASES

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
