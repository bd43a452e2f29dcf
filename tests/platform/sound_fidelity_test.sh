#!/usr/bin/env bash
# CTest wrapper around bench/sound-fidelity: plays every effect through the game's own sound
# output on a private PulseAudio server, records what came out, and checks that each effect is
# heard whole and that a new request cuts the old one cleanly. Skipped (exit 77) where there is no
# PulseAudio or no record-sound tool.
#
#   sound_fidelity_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1 build=$2
skip() { echo "skipped: $*"; exit 77; }
command -v pulseaudio >/dev/null || skip "no pulseaudio"
command -v pactl >/dev/null || skip "no pactl (pulseaudio-utils)"
command -v python3 >/dev/null || skip "no python3"
if [ -z "${RECORD_SOUND:-}" ]; then
    for candidate in "$source_dir/../shared/tools/record-sound" "$source_dir/../../shared/tools/record-sound"; do
        [ -x "$candidate" ] && export RECORD_SOUND=$candidate && break
    done
fi
[ -n "${RECORD_SOUND:-}" ] || skip "no record-sound tool (set RECORD_SOUND)"
# The recording needs a server of its own, never one that tests elsewhere point at.
unset PULSE_SERVER PULSE_NO_SPAWN
bash "$source_dir/bench/sound-fidelity" "$build"
status=$?
[ "$status" -eq 2 ] && skip "sound-fidelity could not run"
exit "$status"
