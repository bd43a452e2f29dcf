#!/usr/bin/env bash
# The engine tool answers every recorded request exactly as recorded: same bytes, same order.
# Usage: check_corpus.sh TOOL   (runs in a scratch folder: the high-score requests write files there,
# some of them into the starting tables of tables/, copied there first)
set -euo pipefail
tool=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$here"/tables/*.sco "$scratch"/
cd "$scratch"
"$tool" <"$here/requests.jsonl" >replies.jsonl
if cmp -s replies.jsonl "$here/replies.jsonl"; then
    echo "all $(wc -l <replies.jsonl) replies as recorded"
    exit 0
fi
echo "replies differ from the recorded ones (request line: recorded, then now):"
diff <(nl -ba "$here/replies.jsonl") <(nl -ba replies.jsonl) | head -20
exit 1
