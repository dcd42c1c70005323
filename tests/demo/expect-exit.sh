#!/usr/bin/env bash
# Runs a command and checks its exit code and that its output (both streams) holds a text.
# Usage: expect-exit.sh CODE TEXT COMMAND [ARGS...]
set -uo pipefail
want=$1 text=$2
shift 2
output=$("$@" 2>&1)
code=$?
printf '%s\n' "$output"
[ "$code" -eq "$want" ] || { echo "expected exit code $want, got $code" >&2; exit 1; }
grep -qF -- "$text" <<<"$output" || { echo "the output does not say: $text" >&2; exit 1; }
