#!/usr/bin/env bash
# Starts a stand-alone quil-sandbox on a free port and plays a demo script against it with
# --server, then stops the sandbox. With --stopped the sandbox is stopped before the demo starts,
# so the demo meets a server that does not answer. Further arguments go to the demo.
# Usage: run-against-server.sh SANDBOX DEMO SCRIPT STATE_DIR [--stopped|--running] [DEMO_ARGS...]
set -euo pipefail
sandbox=$1 demo=$2 script=$3 state=$4 mode=${5:-}
shift $(($# < 5 ? $# : 5))

coproc SANDBOX { exec "$sandbox" --port 0; }
sandbox_pid=$SANDBOX_PID
stop_sandbox() { kill -TERM "$sandbox_pid" 2>/dev/null || true; wait "$sandbox_pid" 2>/dev/null || true; }
trap stop_sandbox EXIT

# The sandbox prints its URL once it accepts connections.
line=
read -r -t 60 line <&"${SANDBOX[0]}" || true
url=${line#quil-sandbox listening on }
case $url in
  http://127.0.0.1:*/sdk/api/v1) echo "sandbox at $url" ;;
  *) echo "quil-sandbox did not print its URL (got: '$line')" >&2; exit 1 ;;
esac
if [ "$mode" = "--stopped" ]; then
  stop_sandbox
  echo "sandbox stopped"
fi
"$demo" --server "$url" --script "$script" --wait 2 --state-dir "$state" "$@"
