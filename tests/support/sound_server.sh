# A sound server of the test's own: PulseAudio with a null output in a private
# runtime folder, so the game's sounds really play (into nothing) wherever the
# tests run. Source this file, then:
#   start_sound_server   exports XDG_RUNTIME_DIR and PULSE_SERVER for the game
#   stop_sound_server    ends that server and removes its folder
# pactl and parec, run with the same environment, reach that server; what it
# plays is recorded and judged with the functions at the end of this file.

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
  stop_recording
  if [ -n "${sound_server_pid:-}" ]; then
    kill "$sound_server_pid" 2>/dev/null
    wait "$sound_server_pid" 2>/dev/null
    sound_server_pid=""
  fi
  [ -n "${sound_runtime:-}" ] && rm -rf "$sound_runtime"
  sound_runtime=""
}

# What the server plays, recorded from its output's monitor at the rate of the
# game's own sound files, and judged by sound_match.py against the sounds the
# test asked for:
#   start_recording FILE     records into FILE until stop_recording
#   asked NAME[?]            notes that sound NAME (101, 102, 103) is asked
#                            for now (? : it may be cut at once)
#   stop_recording
#   heard_as_asked           prints the verdict; status 0 when every sound
#                            was heard in full, in order, on time, alone
sound_support=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
sound_files="$sound_support/../../assets/sounds"

start_recording() {
  recording=$1
  recording_expected=()
  read -r recording_rate recording_channels \
    < <(python3 "$sound_support/sound_match.py" --print-format --sounds "$sound_files")
  parec -d @DEFAULT_MONITOR@ --raw --format=s16le --rate="$recording_rate" \
    --channels="$recording_channels" --latency-msec=50 >"$recording" 2>/dev/null &
  recording_pid=$!
  # The server's silence flows at once: a file that grows is a recording.
  local n=0
  until [ -s "$recording" ]; do
    n=$((n + 1))
    if [ $n -gt 300 ] || ! kill -0 "$recording_pid" 2>/dev/null; then
      echo "parec does not record the sound server" >&2
      return 1
    fi
    sleep 0.1
  done
}

# The shell's own clock: starting `date` may take long on a busy machine.
asked() { recording_expected+=("$1@$EPOCHREALTIME"); }

stop_recording() {
  if [ -n "${recording_pid:-}" ]; then
    kill "$recording_pid" 2>/dev/null
    wait "$recording_pid" 2>/dev/null
    recording_pid=""
  fi
}

heard_as_asked() {
  python3 "$sound_support/sound_match.py" --recording "$recording" --rate "$recording_rate" \
    --channels "$recording_channels" --sounds "$sound_files" "${recording_expected[@]}"
}
