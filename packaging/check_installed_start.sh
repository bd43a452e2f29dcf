#!/usr/bin/env bash
# Installs the build into a fresh temporary prefix and starts the installed game from its
# launcher, with a fresh home folder, far enough to show its title screen; then ends it as a
# desktop session would, with SIGTERM, which closes the main window as its close box does.
# Checks that the window appeared, that the game ended by itself with status 0, and that the
# close saved the window position in the fresh settings store.
#
# With Xvfb and the map-wait tool the window is watched on a virtual X display (it must be mapped
# with the title "Quintabble"); without them the game runs on Qt's offscreen platform and must
# still be running after 3 s.
#
#   check_installed_start.sh BUILD_DIR LAUNCHER_DIR [MAP_WAIT]
set -euo pipefail
build=$1 launcher_dir=$2 wait=${3:-}

work=$(mktemp -d)
xvfb=
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
prefix=$work/prefix
export HOME=$work/home
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR WAYLAND_DISPLAY
# No sound server is wanted here; the game stays silent without one.
export PULSE_SERVER=unix:$work/no-sound-server PULSE_NO_SPAWN=1
cmake --install "$build" --prefix "$prefix" >/dev/null
game=$prefix/$launcher_dir/quintabble
[ -x "$game" ] || { echo "FAIL: no launcher at $launcher_dir/quintabble"; exit 1; }

if [ -n "$wait" ] && [ -x "$wait" ] && command -v Xvfb >/dev/null; then
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=:$(head -1 "$work/display") QT_QPA_PLATFORM=xcb
    result=$("$wait" --title Quintabble --settle 2 --timeout 60 --term -- "$game") || {
        echo "FAIL: the installed game did not show its window and end cleanly on SIGTERM: $result"; exit 1; }
    echo "ok: window \"Quintabble\" mapped, then ended by SIGTERM ($result)"
else
    export QT_QPA_PLATFORM=offscreen
    "$game" &
    pid=$!
    sleep 3
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the installed game ended by itself"; exit 1; }
    kill -TERM "$pid"
    status=0
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; echo "FAIL: still running 10 s after SIGTERM"; exit 1; fi
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: exit status $status after SIGTERM"; exit 1; }
    echo "ok: ran offscreen for 3 s, then ended by SIGTERM with status 0"
fi

settings=$HOME/.config/Quintabble/Quintabble.conf
if grep -Eq '^MainLeft=-?[0-9]+$' "$settings" 2>/dev/null && grep -Eq '^MainTop=-?[0-9]+$' "$settings"; then
    echo "ok: the close saved the window position"
else
    echo "FAIL: no window position saved in $settings"; exit 1
fi
