#!/usr/bin/env bash
# Runs a command and checks its exit code and that its output (both streams) holds a text, or,
# for a TEXT starting with "!", that it does not hold the rest.
# Usage: expect-exit.sh CODE TEXT COMMAND [ARGS...]
set -uo pipefail
want=$1 text=$2
shift 2
output=$("$@" 2>&1)
code=$?
printf '%s\n' "$output"
[ "$code" -eq "$want" ] || { echo "expected exit code $want, got $code" >&2; exit 1; }
if [ "${text:0:1}" = "!" ]; then
  ! grep -qF -- "${text:1}" <<<"$output" || { echo "the output says: ${text:1}" >&2; exit 1; }
else
  grep -qF -- "$text" <<<"$output" || { echo "the output does not say: $text" >&2; exit 1; }
fi
