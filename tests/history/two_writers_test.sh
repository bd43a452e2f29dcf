#!/usr/bin/env bash
# Two engine tools play games into one history at the same moment; every game of both lands.
# Usage: two_writers_test.sh QUINTABBLE_SIM GAMES_EACH
set -euo pipefail
sim=$1 games=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
history=$work/history.sqlite
play() {
    echo "{\"op\":\"play_games\",\"games\":$games,\"seed\":$1,\"player\":\"$2\",\"history\":\"$history\"}" |
        timeout 240 "$sim" >"$work/reply$1"
}
play 1 computer &
first=$!
play 2 optimal &
second=$!
wait "$first"
wait "$second"
for n in 1 2; do
    grep -q "\"games\":$games" "$work/reply$n" || { echo "tool $n: $(cat "$work/reply$n")"; exit 1; }
done
reply=$(echo "{\"op\":\"stats\",\"history\":\"$history\"}" | "$sim")
echo "$reply"
grep -q "\"games\":$((2 * games))," <<<"$reply" || { echo "expected $((2 * games)) games"; exit 1; }
echo "both tools' $games games landed"
