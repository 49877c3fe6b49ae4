#!/usr/bin/env bash
# Plays the packed Windows game under Wine in a private X display and checks what a
# player would see first: the notices beside the game, the menu, the progress file beside
# the exe, the settings in the registry, the link page handed to the shell, a message box
# of the system, board 1 with a found difference and its sound, the exit button, and a
# background picked with the system's open-file dialog.
#   windows/smoke-test.sh ZIP [BUILD_DIR]
# MQ_LINUX_GAME may name a Linux build of the game: the progress file of its fresh start
# is then the reference for the one the Windows game writes.
# With BUILD_DIR (the cross-built game's build folder) the Windows unit tests in it
# run under Wine as well. Screenshots go to $MQ_SMOKE_SHOTS (default: beside the zip,
# in smoke-shots/). Every wait is bounded, and Wine is killed when one runs out; the
# whole run takes a few minutes, and MQ_SMOKE_LIMIT seconds (default 1500) at most.
set -uo pipefail

zip=$(readlink -f "$1")
build_dir=${2:+$(readlink -f "$2")}
shots=${MQ_SMOKE_SHOTS:-$(dirname "$zip")/smoke-shots}
wine=${WINE:-$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)}
wineserver=${WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}

work=$(mktemp -d /tmp/mq-wine.XXXXXX)
# A folder name with Persian letters and a space: the game must find its data beside
# the exe wherever the player extracts it.
app="$work/بازی مروان"
mkdir -p "$app" "$shots"
rm -f "$shots"/*.png

support="$(dirname "$(readlink -f "$0")")/../tests/support"
. "$support/checks.sh"
. "$support/sound_server.sh"
. "$support/xdisplay.sh"

export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko installer prompts.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's shell hands web addresses to xdg-open: a recorder stands in for the browser.
links="$work/links.log"
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' "$links" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
# Wine hands QT_* variables on only under these names.
export WINEQT_FORCE_STDERR_LOGGING=1
unset QT_QPA_PLATFORM

start_xvfb 1280x800 || exit 1
# Ends every Wine process of the test's prefix; bounded like every other wait.
kill_wine() { timeout 20 "$wineserver" -k 2>/dev/null; }
# Waits up to $1 seconds for Wine to finish; kills it when it does not.
wine_settle() {
  timeout "$1" "$wineserver" -w 2>/dev/null && return 0
  echo "   Wine still running after $1 s: killed"
  kill_wine
  return 1
}
cleanup() {
  [ -n "${watchdog_pid:-}" ] && kill "$watchdog_pid" 2>/dev/null
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  kill_wine
  stop_sound_server
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
# The last resort: whatever hangs, the test ends. Killing Wine first lets a command that
# waits on it return, so the trap above runs and cleans up.
(
  trap 'kill "$nap" 2>/dev/null; exit 0' TERM
  sleep "${MQ_SMOKE_LIMIT:-1500}" & nap=$!
  wait "$nap" || exit 0
  echo "FAIL - the smoke test ran out of its ${MQ_SMOKE_LIMIT:-1500} s"
  timeout 20 "$wineserver" -k 2>/dev/null
  kill -TERM $$
) &
watchdog_pid=$!

# The one wait of this test: runs the command until it succeeds, for up to $1 seconds.
wait_for() {
  local deadline=$(( $(date +%s) + $1 )); shift
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# A sound server of the test's own, as the end-to-end test has, so the sounds have
# somewhere to go and the test can see them arrive.
start_sound_server || exit 1

echo "== preparing a Wine prefix"
t0=$(date +%s)
timeout 120 "$wine" wineboot --init >/dev/null 2>&1 || { echo "wineboot failed"; exit 1; }
wine_settle 120 || { echo "the Wine prefix did not settle"; exit 1; }
# Wine's own fonts have no Persian letters, where the player's Windows has them in
# Tahoma and its fall-backs. Qt falls back to any font with Arabic script by itself;
# the system's message boxes use Tahoma, so link DejaVu to it the way Windows links
# its own fall-back fonts.
cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
timeout 60 "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
  /v Tahoma /t REG_MULTI_SZ /d 'DejaVuSans.ttf,DejaVu Sans' /f >/dev/null 2>&1
echo "   prefix ready in $(( $(date +%s) - t0 )) s"

(cd "$app" && unzip -q "$zip") || { echo "cannot unpack $zip"; exit 1; }
exe=$(find "$app" -name morvane-quillet.exe | head -n1)
[ -n "$exe" ] || { echo "no morvane-quillet.exe in the zip"; exit 1; }
dir=$(dirname "$exe")
save="$dir/SaveGame5.sav"

# What others made comes with its notices: every DLL of the zip is named in the
# notices' index beside the notice that covers it, and the LGPL's text is there.
every_dll_noticed() {
  local f missing=0
  while IFS= read -r f; do
    f=${f#"$dir"/}
    awk -v f="$f" '$1 == f && $2 ~ /\.txt$/ { found = 1 } END { exit !found }' "$dir/notices/README.txt" \
      || { echo "   no notice for $f"; missing=1; }
  done < <(find "$dir" -path "$dir/notices" -prune -o -name '*.dll' -print)
  [ $missing = 0 ]
}
check "the notices folder is in the zip" test -s "$dir/notices/README.txt" -a -s "$dir/notices/licences/LGPL-3.txt"
check "every DLL in the zip has its notice" every_dll_noticed

start_game() { # [working folder]
  (cd "${1:-$work}" && exec "$wine" "$exe") >>"$work/game.log" 2>&1 &
  game_pid=$!
}
# True once the game has ended; its process is then reaped and forgotten.
game_ended() { kill -0 "$game_pid" 2>/dev/null && return 1; wait "$game_pid" 2>/dev/null; game_pid=""; }
# Ends the game that did not end by itself, with the rest of Wine.
stop_game() { kill "$game_pid" 2>/dev/null; kill_wine; wait "$game_pid" 2>/dev/null; game_pid=""; }
window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
window_gone() { ! window_shown "$1"; }
# The pointer's move reaches the game through Wine's own X client: a longer
# rest before each click.
CLICK_SETTLE=0.2

# Takes screenshot $1 and tests it with "$2 $1".
shot_shows() { shot "$1"; "$2" "$1"; }
has_artwork() {
  test "$(convert "$shots/$1.png" -crop 850x300+$MX+$MY -format '%[fx:standard_deviation>0.05]' info:)" = 1
}
differs_from_menu() {
  test "$(compare -metric AE "$shots/${2:-menu}.png" "$shots/$1.png" null: 2>&1 | cut -d' ' -f1)" -gt 100000
}
differs_from_menu_background() { differs_from_menu "$1" menu-background; }
# Zone 1 of board 1: hot-spot 632,376 41x41, a green outline on its edge once found.
green_outline() {
  local found=0 dx dy
  for dx in -2 -1 0 1; do
    for dy in 10 20 30; do
      near "$(pixel "$1" $((PX + 632 + dx)) $((PY + 376 + dy)))" 0 192 0 40 && found=1
    done
  done
  [ $found = 1 ]
}
no_green_outline() { ! green_outline "$1"; }


# What a fresh start writes on Linux; the stamp and lock lines depend on the moment.
ref=("[Morvane Quillet - http://www.example.com]" "" \
     "<t>250253249250253248250253250250252256</t>" "<l>250252256</l>")
if [ -n "${MQ_LINUX_GAME:-}" ] && [ -x "$MQ_LINUX_GAME" ]; then
  # A Linux build at hand is the better reference: run it once in a folder of its own.
  mkdir -p "$work/linux/app" "$work/linux/config" "$work/linux/bin"
  cp "$MQ_LINUX_GAME" "$work/linux/app/"
  printf '#!/bin/sh\n' > "$work/linux/bin/xdg-open"; chmod +x "$work/linux/bin/xdg-open"
  (cd "$work/linux" && PATH="$PWD/bin:$PATH" XDG_CONFIG_HOME="$PWD/config" QT_QPA_PLATFORM=offscreen \
     timeout 5 "app/$(basename "$MQ_LINUX_GAME")" >/dev/null 2>&1)
  if [ -s "$work/linux/app/SaveGame5.sav" ]; then
    mapfile -t ref < <(tr -d '\r' < "$work/linux/app/SaveGame5.sav")
    echo "   reference lines from $MQ_LINUX_GAME"
  fi
fi

# The menu artwork (850 x 300) is centred on the 1280 x 800 screen.
MX=215; MY=250
# Board 1's picture (1001 x 530 in a one-pixel frame), centred.
PX=139; PY=135

echo "== the game under Wine"
t0=$(date +%s)
# Started from another folder: the data files must still land beside the exe.
start_game
if wait_for 60 window_shown "Morvane Quillet"; then
  ok "menu window shows ($(( $(date +%s) - t0 )) s)"
else
  fail "menu window shows"; cat "$work/game.log"; exit 1
fi
check "menu artwork drawn (not a blank window)" wait_for 15 shot_shows menu has_artwork
geom=$(xdotool search --onlyvisible --name "Morvane Quillet" getwindowgeometry 2>/dev/null | tr '\n' ' ')
check "menu window covers the screen ($geom)" grep -q "1280x800" <<<"$geom"

check "SaveGame5.sav beside the exe" wait_for 10 test -s "$save"
check "SaveGame5.sav has five CR LF lines" \
  test "$(grep -c $'\r$' "$save" 2>/dev/null)" = 5 -a "$(wc -l < "$save" 2>/dev/null)" = 5
check "line 1: the banner, as on Linux" test "$(field_line 1)" = "${ref[0]}"
check "line 2: a stamp" grep -qE '^<d>[0-9]+</d>$' <<<"$(field_line 2)"
check "line 3: 540 seconds, as on Linux" test "$(field_line 3)" = "${ref[2]}"
check "line 4: no level solved, as on Linux" test "$(field_line 4)" = "${ref[3]}"
check "line 5: a lock" grep -qE '^<LOCK>[0-9]+</LOCK>$' <<<"$(field_line 5)"
wait_for 5 test -s "$links"
check "the link page is opened through the shell, once" \
  test "$(grep -c '^http://.*/link/?target=Morvane$' "$links" 2>/dev/null)" = 1 -a "$(wc -l < "$links")" = 1
reg=$(timeout 60 "$wine" reg query 'HKCU\Software\Morvane\Morvane\Ver5' 2>/dev/null | tr -d '\r')
check "settings in HKCU\\Software\\Morvane\\Morvane\\Ver5" grep -q 'Install.*REG_SZ.*Yes' <<<"$reg"

# A locked level answers with the system's message box, titled with the game's title.
windows_named() { test "$(xdotool search --onlyvisible --name "^Morvane Quillet\$" 2>/dev/null | wc -l)" = "$1"; }
click_at $((MX + 257)) $((MY + 165)) 2         # ImgLevel2, locked
shot locked-level
check "a locked level shows a message box" windows_named 2
xdotool key Return
check "Enter closes the message box" wait_for 5 windows_named 1

time_before=$(field_line 3)
click_at $((MX + 90)) $((MY + 167)) 1          # ImgLevel1
check "board 1 opens from the menu" wait_for 15 shot_shows board1 differs_from_menu
sleep 1; shot board1
check "no outline before the difference is found" no_green_outline board1
game_plays() { timeout 5 pactl list sink-inputs 2>/dev/null | grep -q 'application.name = "Morvane Quillet"'; }
game_silent() { ! game_plays; }
check "no sound plays before the click" game_silent
# What the server plays is recorded from its null output's monitor and judged
# against the game's own sound file, as the Linux tests judge theirs.
start_recording "$work/heard.raw" || fail "the sound server's output can be recorded"
click_at $((PX + 652)) $((PY + 396)) 0
asked 101
check "a click on the difference draws its outline" wait_for 10 shot_shows board1-found green_outline
sleep 3                                     # the found sound (1.7 s) plays out
stop_recording
heard_in_full() { heard_as_asked >"$work/heard.txt" 2>&1 || { cat "$work/heard.txt"; return 1; }; }
check "the found difference's sound is heard in full" heard_in_full
click_at 38 40 2                               # imgBack: back to the menu
shot menu-again
check "leaving board 1 stored the time left" test "$(field_line 3)" != "$time_before"

click_at $((MX + 828)) $((MY + 35)) 0.2        # the exit button
if wait_for 15 game_ended; then ok "exit button ends the game"; else fail "exit button ends the game"; stop_game; fi

# The stamp is the file's time in local time: a second start must accept the file.
# This time the game starts in its own folder, where the open-file dialog begins.
kept=$(md5sum "$save")
convert -size 1280x800 gradient:'#2a7fff-#ff7f2a' "$dir/bg.jpg"
start_game "$dir"
wait_for 60 window_shown "Morvane Quillet" || fail "menu shows on the second start"
sleep 1
check "second start keeps the progress file (stamp read back)" test "$(md5sum "$save" 2>/dev/null)" = "$kept"

# A background picture chosen with the system's open-file dialog, from the folder with
# Persian letters, stored in the registry and shown behind the menu.
click_at $((MX + 800)) $((MY + 286)) 1         # ImgConfig
if wait_for 20 window_shown '^Setting$'; then
  eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^Setting$' | head -1)")"
  click_at $((X + 270)) $((Y + 52)) 1          # ImgSearch
  if wait_for 30 window_shown '^Open File$'; then
    ok "the open-file dialog opens"
    shot open-file
    xdotool type --delay 50 "bg.jpg"; sleep 0.3; xdotool key Return
    wait_for 10 window_gone '^Open File$'
    shot settings
    click_at $((X + 270)) $((Y + 174)) 2       # ImgOK
    shot menu-background
    bg=$(timeout 60 "$wine" reg query 'HKCU\Software\Morvane\Morvane\Ver5' /v BG 2>/dev/null | tr -d '\r')
    check "the chosen picture is stored with the system's separators" grep -q 'BG.*REG_SZ.*:\\.*\\bg\.jpg$' <<<"$bg"
    check "the menu shows the chosen background" near "$(pixel menu-background 20 20)" 42 127 255 40
  else
    fail "the open-file dialog opens"
  fi
else
  fail "the settings dialog opens"
fi

# The speed start screen (480 x 300, centred): its labels read "نامشخص" in full.
SX=400; SY=250
click_at $((MX + 703)) $((MY + 286)) 1         # the speed mode button
check "the speed start screen opens" wait_for 10 shot_shows speed-start differs_from_menu_background
back_at_menu() {
  test "$(compare -metric AE "$shots/menu-background.png" "$shots/$1.png" null: 2>&1 | cut -d' ' -f1)" -lt 20000
}
# One click closes the screen, but under Wine in Xvfb the menu is back only about two
# seconds later: the screen is a full-screen popup, which Wine hands to a window manager,
# and before unmapping it Wine waits up to 2 s for the manager's WM_STATE, which never
# comes without one (WINEDEBUG=+x11drv shows the 2.0 s between the hide and
# unmap_window). Windows itself and Wine under a window manager do not wait. So: one
# click, then the screen is watched without further input.
click_at $((SX + 457)) $((SY + 34)) 0.2        # imgEnd: back to the menu
xdotool mousemove 640 780
check "the speed start screen closes by one click on its button" \
  wait_for 10 shot_shows menu-after-speed back_at_menu
click_at $((MX + 828)) $((MY + 35)) 0.2
wait_for 15 game_ended || { fail "exit on the second start"; stop_game; }
wine_settle 30 || fail "Wine ends after the game"

if [ -n "$build_dir" ]; then
  echo "== Windows unit tests under Wine"
  qt_bin=$(sed -n 's/^Qt6_DIR:PATH=\(.*\)\/lib\/cmake\/Qt6$/\1\/bin/p' "$build_dir/CMakeCache.txt")
  gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
  export WINEPATH="Z:${qt_bin//\//\\};Z:${gcc_dir//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
  if timeout 900 ctest --test-dir "$build_dir" --output-on-failure -j2 --timeout 300; then
    ok "Windows unit tests under Wine"
  else
    fail "Windows unit tests under Wine"
  fi
fi

echo "screenshots: $shots"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
