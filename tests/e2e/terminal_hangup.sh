#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A closed terminal (tmux kill-session) ends the program as its SIGHUP does,
# with status 129, whether the read fails with EIO before the signal arrives
# or after: at "Neues Spiel j/n ?" and at the from field. The game cut off at
# the from field is offered again at the next start.
set -euo pipefail
source "$(dirname "$0")/lib/terminal.sh"

status_of() {  # window: its exit status, once written
  for _ in $(seq 1 100); do [ -s "$work/$1.exit" ] && break; sleep 0.1; done
  cat "$work/$1.exit" 2> /dev/null || echo "none"
}
state="export XDG_STATE_HOME='$work/state'"

start prompt 80 30 "$state"
to_from_field prompt
tmux send-keys -t "$session:prompt" e n d Enter
wait_for prompt "Speichern"
tmux send-keys -t "$session:prompt" n Enter
wait_for prompt "Neues Spiel"
tmux kill-session -t "$session"
[ "$(status_of prompt)" = 129 ] || fail "closed at \"Neues Spiel\": status $(status_of prompt), wanted 129"

start from 80 30 "$state"
wait_for from "fortsetzen j/n ?"
tmux send-keys -t "$session:from" n Enter
to_from_field from
tmux kill-session -t "$session"
[ "$(status_of from)" = 129 ] || fail "closed at the from field: status $(status_of from), wanted 129"

start again 80 30 "$state"
wait_for again "fortsetzen j/n ?"
echo "e2e terminal_hangup: ok"
