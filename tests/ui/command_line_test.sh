#!/usr/bin/env bash
# The game's command line with no display whatever (no DISPLAY, no WAYLAND_DISPLAY, no platform
# named): --version and --help print and exit 0, an unknown option exits 2 with a short error on
# standard error, without starting the game; the game itself, with no display or with one that
# names no server, says so in one line and exits 1.
#
#   command_line_test.sh GAME VERSION
set -uo pipefail
game=$1 version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run() { timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@"; }

out=$(run --version 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "--version exited with $status"
[ "$out" = "Quintabble $version" ] || fail "--version printed '$out'"

out=$(run --help 2>/dev/null)
status=$?
[ "$status" -eq 0 ] || fail "--help exited with $status"
grep -q -- '--version' <<<"$out" || fail "--help does not list --version"

err=$(run --no-such-option 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "an unknown option exited with $status"
[ "$(wc -l <<<"$err")" -le 2 ] && grep -q "unknown option '--no-such-option'" <<<"$err" ||
    fail "an unknown option printed '$err'"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for display in "" ":97"; do
    err=$(HOME=$home DISPLAY=$display timeout 20 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "the game without a display (DISPLAY='$display') exited with $status"
    [ "$(wc -l <<<"$err")" -eq 1 ] && grep -q "no display could be opened" <<<"$err" ||
        fail "the game without a display (DISPLAY='$display') printed '$err'"
done

[ "$failures" -eq 0 ] && echo "ok: --version, --help and an unknown option, and the game itself, without a display"
exit $((failures > 0))
