#!/usr/bin/env bash
# The game against a sound server that accepts the connection and never answers: it starts, runs
# and, on SIGTERM, closes and ends within a few seconds with status 0 (rather than after the
# server's time-out of about 30 s).
#
#   silent_sound_server_test.sh GAME
set -uo pipefail
game=$1
command -v python3 >/dev/null || { echo "skipped: no python3"; exit 77; }
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill $server 2>/dev/null; rm -rf "$work"' EXIT
python3 - "$work/silent" <<'PY' &
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
held = []
while True:
    held.append(s.accept()[0])  # accepted, never answered
PY
server=$!
for _ in $(seq 100); do [ -S "$work/silent" ] && break; sleep 0.05; done
export PULSE_SERVER=unix:$work/silent PULSE_NO_SPAWN=1 HOME=$work/home QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
"$game" &
pid=$!
sleep 2
kill -0 $pid 2>/dev/null || { echo "FAIL: the game ended by itself"; exit 1; }
kill -TERM $pid
for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
    kill -KILL $pid
    echo "FAIL: still running 10 s after SIGTERM"
    exit 1
fi
wait $pid
status=$?
echo "ended $((i / 10)).$((i % 10)) s after SIGTERM with status $status"
[ $status -eq 0 ]
