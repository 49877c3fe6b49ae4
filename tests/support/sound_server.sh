# A sound server of the test's own: PulseAudio with a null output in a private
# runtime folder, so the game's sounds really play (into nothing) wherever the
# tests run. Source this file, then:
#   start_sound_server   exports XDG_RUNTIME_DIR and PULSE_SERVER for the game
#   stop_sound_server    ends that server and removes its folder
# pactl, run with the same environment, sees what reached the server.

start_sound_server() {
  sound_runtime=$(mktemp -d /tmp/mq-pulse.XXXXXX)
  chmod 700 "$sound_runtime"
  export XDG_RUNTIME_DIR="$sound_runtime"
  export PULSE_SERVER="unix:$sound_runtime/pulse/native"
  # No user configuration, no autospawned second server.
  export PULSE_CLIENTCONFIG=/dev/null
  HOME="$sound_runtime" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --disallow-exit --use-pid-file=no \
    --load=module-null-sink --load=module-native-protocol-unix \
    >"$sound_runtime/server.log" 2>&1 &
  sound_server_pid=$!
  local n=0
  until pactl info >/dev/null 2>&1; do
    n=$((n + 1))
    if [ $n -gt 100 ] || ! kill -0 "$sound_server_pid" 2>/dev/null; then
      echo "the sound server did not start:" >&2
      cat "$sound_runtime/server.log" >&2
      return 1
    fi
    sleep 0.1
  done
}

stop_sound_server() {
  if [ -n "${sound_server_pid:-}" ]; then
    kill "$sound_server_pid" 2>/dev/null
    wait "$sound_server_pid" 2>/dev/null
    sound_server_pid=""
  fi
  [ -n "${sound_runtime:-}" ] && rm -rf "$sound_runtime"
  sound_runtime=""
}
