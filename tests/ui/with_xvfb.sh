#!/usr/bin/env bash
# Runs a command on a private virtual X server (Xvfb) with Qt's X11 platform, so that it meets a
# real X server: windows, their messages, the server's round trips. Ends the server afterwards.
#
#   with_xvfb.sh CMD [ARGS...]      exit status: CMD's own; 77 (skipped) when Xvfb is missing
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is missing: skipped"; exit 77; }
work=$(mktemp -d)
xvfb=
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
exec 3>&-
export DISPLAY=:$(head -1 "$work/display") QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
