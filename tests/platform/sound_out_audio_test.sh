#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves that QtSoundOut makes real sound: runs a private PulseAudio server whose only
# output is a null sink, makes a .wav and an .mp3 file, and runs the test program, which
# records the sink's monitor. Usage: sound_out_audio_test.sh <test program> [arguments]
# Exits 77 (skipped) with the reason when the tools are missing or the server cannot start.
set -euo pipefail
program=$1
shift

skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in pulseaudio pactl parec sox lame; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done

work=$(mktemp -d)
pulse_pid=
server_control=
start_server() {
    pulseaudio -n -D --exit-idle-time=-1 --use-pid-file=yes \
        --log-target=file:"$work/pulse.log" \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=t rate=44100" || return 1
    # The daemon answers once its socket is up: poll for that event, not a fixed time.
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || return 1
    pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
    pactl set-default-sink t
}
stop_server() {
    [ -n "$pulse_pid" ] || return 0
    kill "$pulse_pid" 2>/dev/null || true
    # The server cleans up its runtime folder as it goes: wait until it has gone.
    for _ in $(seq 50); do
        kill -0 "$pulse_pid" 2>/dev/null || break
        sleep 0.1
    done
    pulse_pid=
}
cleanup() {
    [ -z "$server_control" ] || kill "$server_control" 2>/dev/null || true
    # The server may have been restarted: its pid file names the one that runs now.
    [ ! -f "${XDG_RUNTIME_DIR:-}/pulse/pid" ] || pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
    stop_server
    rm -rf "$work" || true
}
trap cleanup EXIT

# A runtime folder and home of our own keep this server apart from any other.
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME" "$work/files"
unset PULSE_SERVER

start_server || skip "PulseAudio does not start here: $(tail -n 3 "$work/pulse.log" 2>/dev/null)"

# The test program stops and starts the server through this pipe (a line "stop" or
# "start", answered "done" or "failed" once the server has gone or answers).
mkfifo "$work/server.requests" "$work/server.answers"
while read -r request <"$work/server.requests"; do
    case $request in
    stop) stop_server && echo done || echo failed ;;
    start) start_server && echo done || echo failed ;;
    esac >"$work/server.answers"
done &
server_control=$!

# Eight seconds of tone: long enough to be stopped while it still sounds.
sox -q -n -r 44100 -c 1 -b 16 "$work/files/tone.wav" synth 8 sine 440 vol 0.5
lame --quiet "$work/files/tone.wav" "$work/files/tone.mp3"

status=0
TIDEMARK_AUDIO_SINK=t TIDEMARK_AUDIO_FILES="$work/files" TIDEMARK_AUDIO_SERVER_CONTROL="$work" \
    "$program" "$@" || status=$?
if [ "$status" -ne 0 ] && [ -f "$work/pulse.log" ]; then
    echo "--- PulseAudio log ---"
    tail -n 30 "$work/pulse.log"
fi
exit "$status"
