#!/usr/bin/env bash
# Compiles a planted include with one library's include directories and definitions.
# Usage: probe.sh EXPECT HEADER COMPILER FLAGS...
#   EXPECT  builds   the include compiles;
#           unseen   the header is not found: the library cannot see that layer;
#           no-qt    the header is found, but a Qt header it includes is not: an engine library.
set -uo pipefail
expect=$1 header=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
output=$("$@" -std=c++20 -fPIC -fsyntax-only "-DQUINTABBLE_PROBE_HEADER=\"$header\"" "$here/probe.cpp" 2>&1)
status=$?
case $expect in
builds)
    [ $status -eq 0 ] && { echo "#include \"$header\" builds"; exit 0; } ;;
unseen)
    grep -q "fatal error: $header: No such file or directory" <<<"$output" &&
        { echo "#include \"$header\" fails: the header is out of sight"; exit 0; } ;;
no-qt)
    grep -qE "fatal error: Q[A-Za-z]*: No such file or directory" <<<"$output" &&
        { echo "#include \"$header\" fails: no Qt header in sight"; exit 0; } ;;
esac
echo "expected '$expect' for #include \"$header\"; the compiler (status $status) said:"
echo "$output" | head -20
exit 1
