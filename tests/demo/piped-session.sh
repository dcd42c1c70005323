#!/usr/bin/env bash
# Pipes commands into the demo (no terminal, no --script) and checks that each command is echoed
# as "> cmd" with its error on the very next line, so an error lines up with its input.
# Usage: piped-session.sh DEMO STATE_DIR
set -uo pipefail
demo=$1 state=$2
output=$(printf '%s\n' 'lang fr' '# a comment is not echoed' 'open Nowhere' 'quit' |
  "$demo" --quiet --wait 5 --state-dir "$state" 2>&1)
code=$?
printf '%s\n' "$output"
[ "$code" -eq 0 ] || { echo "expected exit code 0, got $code" >&2; exit 1; }
expect_after() {  # COMMAND LINE: LINE follows the echo of COMMAND
  grep -qxF -A1 -- "> $1" <<<"$output" || { echo "not echoed: > $1" >&2; exit 1; }
  [ "$(grep -xF -A1 -- "> $1" <<<"$output" | sed -n 2p)" = "$2" ] || { echo "after > $1 expected: $2" >&2; exit 1; }
}
expect_after 'lang fr' 'error: lang fr: not a supported language (supported: en, ar)'
expect_after 'open Nowhere' \
  'error: no screen "Nowhere" to open; the screens a host opens: AllOperationVC | SearchMedicalProviderVC [empty]'
! grep -q '^> # a comment' <<<"$output" || { echo "a comment was echoed" >&2; exit 1; }
