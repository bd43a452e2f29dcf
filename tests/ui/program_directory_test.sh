#!/usr/bin/env bash
# The game in a program directory whose name is not valid UTF-8, started from another folder that
# holds a sound module of its own: the module it loads is the one beside it, by its path byte for
# byte (not the current folder's, nor one at the root, where a name read as text would lead).
#
#   program_directory_test.sh GAME MODULE
set -euo pipefail
game=$1 module=$2
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL $pid 2>/dev/null; rm -rf "$work"' EXIT
dir=$work/$'program\xff\xfe'
mkdir "$dir" "$work/elsewhere"
cp "$game" "$dir/quintabble"
cp "$module" "$dir/quintabble-sound.so"
cp "$module" "$work/elsewhere/quintabble-sound.so"
cd "$work/elsewhere"
HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
    QT_QPA_PLATFORM=offscreen PULSE_SERVER=$work/no-server "$dir/quintabble" >/dev/null 2>&1 &
pid=$!
# The title sound loads the module once the event loop runs.
for _ in $(seq 100); do
    grep -aq 'quintabble-sound\.so' "/proc/$pid/maps" 2>/dev/null && break
    sleep 0.1
done
mapped=$(grep -a 'quintabble-sound\.so' "/proc/$pid/maps" | awk '{ print $6 }' | sort -u || true)
kill -TERM $pid
wait $pid || true
pid=
if [ "$mapped" = "$dir/quintabble-sound.so" ]; then
    echo "ok: the module beside the game was loaded"
else
    echo "FAIL: loaded '$mapped' instead of the module beside the game" | od -c | head -5
    exit 1
fi
