#!/usr/bin/env bash
# End-to-end test of where the dialogs stand: the settings dialog, the
# reset question over it and the refusal of a locked level, each centred on
# its owner within 2 px. Under Xvfb alone a window is its client area; under
# a window manager (openbox) the window with the frame it draws is centred,
# so its title bar does not rise over the owner's middle. At 800 x 600 (the
# menu drawn at 0.94) and 1280 x 800.
# Usage: run_e2e_centring.sh path/to/morvane-quillet
set -uo pipefail

game_bin=$(readlink -f "$1")
work=$(mktemp -d /tmp/mq-e2e-centring.XXXXXX)
shots=${MQ_E2E_SHOTS:-$work/shots}
mkdir -p "$shots"

support="$(dirname "$(readlink -f "$0")")/../support"
. "$support/checks.sh"
. "$support/xdisplay.sh"

wm_pid=""
game_pid=""
stop_all() {
  [ -n "$game_pid" ] && { kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; }
  [ -n "$wm_pid" ] && { kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; }
  stop_xvfb
  game_pid=""; wm_pid=""
}
cleanup() { stop_all; rm -rf "$work"; }
trap cleanup EXIT

if ! command -v openbox >/dev/null; then
  echo "openbox is missing (scripts/install-deps.sh installs it)"
  exit 1
fi

# Pixels of a length in pixels of the layout at the scale (nearest).
at() { awk -v p="$1" -v s="$2" 'BEGIN { printf "%d", int(p * s + 0.5) }'; }

# The window's outer box, frame included, as "x y w h": its client area
# grown by the frame the window manager says it drew (none without one).
outer_box() {
  local info x y w h ext l=0 r=0 t=0 b=0
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  x=$(awk -F: '/Absolute upper-left X/ { print $2 + 0 }' <<<"$info")
  y=$(awk -F: '/Absolute upper-left Y/ { print $2 + 0 }' <<<"$info")
  w=$(awk -F: '/^ *Width:/ { print $2 + 0 }' <<<"$info")
  h=$(awk -F: '/^ *Height:/ { print $2 + 0 }' <<<"$info")
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
  [ -n "$ext" ] && IFS=', ' read -r l r t b <<<"$ext"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
frame_height() { local ext; ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
  [ -n "$ext" ] && { IFS=', ' read -r _ _ t b <<<"$ext"; echo $((t + b)); } || echo 0; }
# Whether window $2's box is centred on window $3's within 2 px (doubled
# centres, so that odd sizes compare exactly).
centred_on() { # what window owner
  local wx wy ww wh ox oy ow oh dx dy
  read -r wx wy ww wh <<<"$(outer_box "$2")"
  read -r ox oy ow oh <<<"$(outer_box "$3")"
  dx=$(( (2 * wx + ww) - (2 * ox + ow) )); dy=$(( (2 * wy + wh) - (2 * oy + oh) ))
  check "$1 ($wx,$wy ${ww}x$wh on $ox,$oy ${ow}x$oh: off by $dx/2, $dy/2)" \
    test "${dx#-}" -le 4 -a "${dy#-}" -le 4
}
# The game's shown windows named $1 other than those listed after it.
new_window() {
  local name=$1; shift
  local n=0 w
  while [ $n -lt 50 ]; do
    for w in $(xdotool search --onlyvisible --name "$name" 2>/dev/null); do
      [[ " $* " == *" $w "* ]] || { echo "$w"; return 0; }
    done
    n=$((n + 1)); sleep 0.1
  done
  return 1
}
# Types a key into the window that has the focus, after giving it the focus.
key_to() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null; sleep 0.2; xdotool key "$2"; sleep 0.5; }

run() { # width height menu-scale with-wm
  local w=$1 h=$2 ms=$3 wm=$4
  local tag="${w}x${h}"; [ "$wm" = 1 ] && tag="$tag openbox" || tag="$tag Xvfb alone"
  local dir="$work/${w}x${h}-$wm"
  mkdir -p "$dir/app" "$dir/config/Morvane" "$dir/home"
  cp "$game_bin" "$dir/app/morvane-quillet"
  printf '[Ver5]\nInstall=Yes\n' > "$dir/config/Morvane/Morvane.conf"

  start_xvfb "${w}x${h}" || { fail "$tag: Xvfb did not start"; return; }
  if [ "$wm" = 1 ]; then
    HOME="$dir/home" XDG_CONFIG_HOME="$dir/home" openbox --sm-disable >"$dir/wm.log" 2>&1 &
    wm_pid=$!
    local n=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
      n=$((n + 1)); [ $n -gt 100 ] && { fail "$tag: openbox did not start"; stop_all; return; }; sleep 0.1
    done
  fi

  XDG_CONFIG_HOME="$dir/config" QT_QPA_PLATFORM=xcb "$dir/app/morvane-quillet" >"$dir/game.log" 2>&1 &
  game_pid=$!
  local menu
  menu=$(new_window '^Morvane Quillet$') || { fail "$tag: the menu shows"; cat "$dir/game.log"; stop_all; return; }
  sleep 1

  # The menu artwork (850 x 300 at the menu's scale) is centred on the screen.
  local mx my
  mx=$(( (w - $(at 850 "$ms")) / 2 )); my=$(( (h - $(at 300 "$ms")) / 2 ))

  # The settings dialog, over the menu.
  click_at $((mx + $(at 799 "$ms"))) $((my + $(at 286 "$ms"))) 0   # ImgConfig
  local dlg
  if dlg=$(new_window '^Setting$'); then
    sleep 1
    shot "${tag// /-}-settings"
    centred_on "$tag: the settings dialog is centred on the menu" "$dlg" "$menu"
    [ "$wm" = 1 ] && check "$tag: the window manager framed the settings dialog" test "$(frame_height "$dlg")" -gt 0

    # The reset question, over the settings dialog; "No" (Escape) changes nothing.
    local cx cy
    read -r cx cy < <(xwininfo -id "$dlg" | awk -F: '/Absolute upper-left X/ { x = $2 + 0 } /Absolute upper-left Y/ { y = $2 + 0 } END { print x, y }')
    click_at $((cx + 270)) $((cy + 126)) 0                           # ImgReset
    local question
    if question=$(new_window '^Morvane Quillet$' "$menu"); then
      sleep 1
      shot "${tag// /-}-reset-question"
      centred_on "$tag: the reset question is centred on the settings dialog" "$question" "$dlg"
      key_to "$question" Escape
    else
      fail "$tag: the reset question shows"
    fi
    key_to "$dlg" Escape
    sleep 0.5
    check "$tag: the settings dialog closed" test -z "$(xdotool search --onlyvisible --name '^Setting$' 2>/dev/null)"
  else
    fail "$tag: the settings dialog opens"
  fi

  # The refusal of level 2, which is locked, over the menu.
  click_at $((mx + $(at 257 "$ms"))) $((my + $(at 167 "$ms"))) 0   # ImgLevel2
  local refusal
  if refusal=$(new_window '^Morvane Quillet$' "$menu"); then
    sleep 1
    shot "${tag// /-}-refusal"
    centred_on "$tag: the refusal of a locked level is centred on the menu" "$refusal" "$menu"
    [ "$wm" = 1 ] && check "$tag: the window manager framed the refusal" test "$(frame_height "$refusal")" -gt 0
    key_to "$refusal" Return
  else
    fail "$tag: the refusal of a locked level shows"
  fi
  stop_all
}

run 800 600 0.94 0
run 800 600 0.94 1
run 1280 800 1 0
run 1280 800 1 1

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
