#!/usr/bin/env bash
# Runs a command with a sound server of its own (see sound_server.sh) and
# passes on the command's status. Usage: with_sound_server.sh COMMAND [ARGS]
set -u
. "$(dirname "$0")/sound_server.sh"
start_sound_server || exit 1
trap stop_sound_server EXIT
"$@"
