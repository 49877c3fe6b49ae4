# The X display of its own that every script playing the real game runs on
# (the end-to-end tests, the Windows smoke test, the bench), and the click it
# plays with. Source this file.
#
#   start_xvfb WIDTHxHEIGHT [:N]
#       An Xvfb on display :N, or else on the first free display, which the
#       server picks itself. Returns once the server takes clients, with
#       DISPLAY exported and the server's process in XVFB_PID; fails when it
#       does not start within 20 s (a display :N already taken fails at once).
#   stop_xvfb
#       Ends that server; nothing when none runs.
#   click_at X Y [WAIT]
#       Moves the pointer to X,Y, lets it rest CLICK_SETTLE seconds (0.15 by
#       default) so the window under it sees it arrive, clicks the left
#       button, then waits WAIT seconds (0.4 by default) for the game to
#       answer.

XVFB_PID=""
XVFB_FD=""

start_xvfb() {
  local size=$1 display=${2:-} number
  # -displayfd: the server writes its display number once it takes clients.
  exec {XVFB_FD}< <(exec Xvfb $display -displayfd 1 -screen 0 "${size}x24" -nolisten tcp 2>/dev/null)
  XVFB_PID=$!
  if ! read -r -t 20 number <&"$XVFB_FD" || [ -z "$number" ]; then
    echo "Xvfb did not start${display:+ on $display}" >&2
    stop_xvfb
    return 1
  fi
  export DISPLAY=":$number"
}

stop_xvfb() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "$XVFB_FD" ]; then exec {XVFB_FD}<&-; fi
  XVFB_PID=""
  XVFB_FD=""
  return 0
}

click_at() {
  xdotool mousemove "$1" "$2"
  sleep "${CLICK_SETTLE:-0.15}"
  xdotool click 1
  sleep "${3:-0.4}"
}
