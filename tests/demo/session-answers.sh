#!/usr/bin/env bash
# Pipes the commands of a session file into the demo (--quiet, no terminal) and checks what the
# demo answers right after the echo of a command: each "= LINE" under a command is one of the
# lines that follow its echo "> command", in order and exactly. Blank lines and lines starting
# with '#' are skipped; a command without "=" lines is only played.
# Usage: session-answers.sh DEMO STATE_DIR SESSION
set -uo pipefail
demo=$1 state=$2 session=$3

commands=()
while IFS= read -r line; do
  case $line in '' | '#'* | '= '*) ;; *) commands+=("$line") ;; esac
done <"$session"
output=$(printf '%s\n' "${commands[@]}" quit | "$demo" --quiet --wait 5 --state-dir "$state" 2>&1)
code=$?
printf '%s\n' "$output"
[ "$code" -eq 0 ] || { echo "expected exit code 0, got $code" >&2; exit 1; }
mapfile -t printed <<<"$output"

# Walks the output once: each command's echo is looked for after the previous one's.
cursor=0 answer=0 failed=0
while IFS= read -r line; do
  case $line in
    '' | '#'*) ;;
    '= '*)
      got=${printed[$((answer))]-}
      [ "$got" = "${line#= }" ] || { printf 'after "%s" expected: %s\n          got: %s\n' "$command" "${line#= }" "$got" >&2; failed=1; }
      answer=$((answer + 1)) ;;
    *)
      command=$line
      while [ "$cursor" -lt "${#printed[@]}" ] && [ "${printed[$cursor]}" != "> $command" ]; do cursor=$((cursor + 1)); done
      [ "$cursor" -lt "${#printed[@]}" ] || { echo "not echoed: > $command" >&2; exit 1; }
      cursor=$((cursor + 1)) answer=$cursor ;;
  esac
done <"$session"
exit "$failed"
