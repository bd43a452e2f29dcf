#!/usr/bin/env bash
# Two engine tools entering won games into one high-score file at the same time, as two copies of
# the game finishing together: every game counts (the win counter ends at twice GAMES).
#
#   concurrent_writers_test.sh SIM [GAMES]
set -euo pipefail
sim=$1 games=${2:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=$work/Quintabble.sco

requests() { # requests NAME
    for i in $(seq "$games"); do
        printf '{"op":"enter_result","file":"%s","user_final":"%d","pc_final":"1","name":"%s","date":"d"}\n' \
            "$file" $((100 + i % 50)) "$1"
    done
}
requests Ann >"$work/ann.in"
requests Bob >"$work/bob.in"
"$sim" <"$work/ann.in" >"$work/ann.out" &
first=$!
"$sim" <"$work/bob.in" >"$work/bob.out"
wait "$first"

errors=$(cat "$work/ann.out" "$work/bob.out" | grep -c '"error"' || true)
won=$(echo "{\"op\":\"read_scores\",\"file\":\"$file\"}" | "$sim" | sed -n 's/.*"me_won":"\([0-9]*\)".*/\1/p')
echo "win counter: $won of $((2 * games)), error replies: $errors"
leftovers=$(find "$work" -name 'Quintabble.sco.*' | wc -l)
[ "$won" = $((2 * games)) ] && [ "$errors" = 0 ] && [ "$leftovers" = 0 ]
