#!/usr/bin/env bash
# The engine tool's "advise" with a named pipe where the strategy table's file belongs (that nobody
# ever writes into): it answers, with the table built in memory, and leaves the pipe alone. A
# tool that waited on the pipe is stopped after five minutes (a sanitizer build takes about one to
# build the table) and the test fails.
#
#   advise_beside_a_pipe.sh SIM
set -euo pipefail
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Quintabble"
mkfifo "$work/Quintabble/strategy.table"
request='{"op":"advise","column":["","","","","","","","","","","","","","","","","","",""]}'
status=0
reply=$(echo "$request" | XDG_CACHE_HOME=$work timeout 300 "$sim") || status=$?
echo "reply: $reply (status $status)"
[ "$status" = 0 ] || { echo "the tool did not answer (124: it waited on the pipe)"; exit 1; }
[[ $reply == '{"expected":'* ]] || exit 1
[ -p "$work/Quintabble/strategy.table" ] || { echo "the pipe was not left alone"; exit 1; }
