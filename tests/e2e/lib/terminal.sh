# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the e2e scripts that run the program in a real terminal (tmux):
# sourced, not run. Each script gets a folder and a tmux server of its own.
source "$(dirname "${BASH_SOURCE[0]}")/tmux.sh"
session="vemo_$$"

# A window is named alone ("play") or as a tmux target ("session:play").
target() { case "$1" in *:*) echo "$1" ;; *) echo "$session:$1" ;; esac; }
screen() { tmux capture-pane -p -t "$(target "$1")"; }
fail() {  # message [window whose screen is shown]
  echo "FAIL: $1"
  [ -n "${2:-}" ] && { echo "--- screen ---"; screen "$2" || true; }
  exit 1
}
wait_for() {  # window text [tenths of a second]
  for _ in $(seq 1 "${3:-100}"); do
    screen "$1" | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  fail "'$2' never appeared" "$1"
}
# line window n: line n of the pane; await_line window n text: waits until it shows the text.
line() { screen "$1" | sed -n "$2p"; }
await_line() {  # window line text: waits until that line of the pane shows the text
  for _ in $(seq 1 100); do
    line "$1" "$2" | grep -qF -- "$3" && return 0
    sleep 0.1
  done
  fail "'$3' never appeared on line $2" "$1"
}
now() { date +%s.%N; }

# start window cols rows [prelude [raw]]: runs the program (with $args) in a
# window of its own, after the shell line `prelude` (variables, traps,
# redirections go there); with raw, every byte the window gets from the start
# also goes to window.bytes. The program's pid goes to window.pid; when it
# ends, its exit status, the time and the terminal's modes go to window.exit,
# .ended, .stty.
args="--seed 11"
start() {
  local name="$1" cols="$2" rows="$3" prelude="${4:-}" raw="${5:-}"
  [ -n "$raw" ] || touch "$work/$name.go"
  cat > "$work/$name.sh" << SCRIPT
trap 'true' INT HUP TERM QUIT
cd "$work"
while [ ! -e "$work/$name.go" ]; do sleep 0.05; done
export XDG_STATE_HOME="$work/$name.state"  # a journal of its own for each window
$prelude
sh -c 'echo \$\$ > "\$0"; exec "\$@"' "$work/$name.pid" "$vemo" $args
echo \$? > "$work/$name.exit.new"
date +%s.%N > "$work/$name.ended"
mv "$work/$name.exit.new" "$work/$name.exit"
stty -a < /dev/tty > "$work/$name.stty" 2>&1   # the window's own terminal, whatever stdin was
echo AFTER-VEMO
sleep 120
SCRIPT
  if tmux has-session -t "$session" 2> /dev/null; then
    tmux new-window -d -t "$session" -n "$name" "bash $work/$name.sh"
  else
    tmux new-session -d -s "$session" -n "$name" -x "$cols" -y "$rows" "bash $work/$name.sh"
  fi
  tmux resize-window -t "$session:$name" -x "$cols" -y "$rows" 2> /dev/null || true
  if [ -n "$raw" ]; then
    tmux pipe-pane -o -t "$session:$name" "cat > '$work/$name.bytes'"
    touch "$work/$name.go"
  fi
  for _ in $(seq 1 50); do [ -s "$work/$name.pid" ] && return 0; sleep 0.1; done
  fail "$name never started" "$name"
}
pid_of() { cat "$work/$1.pid"; }

# ended_with window status [tenths]: the program ended with that status and
# left the terminal in its normal modes, without its screen.
ended_with() {
  local name="$1" status="$2" tenths="${3:-50}"
  for _ in $(seq 1 "$tenths"); do [ -s "$work/$name.exit" ] && break; sleep 0.1; done
  [ -s "$work/$name.exit" ] || fail "$name did not end" "$name"
  [ "$(cat "$work/$name.exit")" = "$status" ] || fail "$name ended with status $(cat "$work/$name.exit"), wanted $status" "$name"
  for _ in $(seq 1 20); do [ -s "$work/$name.stty" ] && break; sleep 0.1; done
  for mode in icanon echo icrnl opost isig; do
    grep -qE "(^| )$mode( |;|\$)" "$work/$name.stty" || { cat "$work/$name.stty"; fail "$name left the terminal without $mode"; }
  done
  wait_for "$name" AFTER-VEMO
  # the alternate screen is off: the shell's line stands alone, the board is gone
  screen "$name" | grep -qF "BAR" && fail "$name left the board on the screen" "$name"
  true
}

# From the title screen to the human's from field ("von :").
to_from_field() {
  wait_for "$1" "V E M O"
  tmux send-keys -t "$(target "$1")" x
  wait_for "$1" "BAR"
  for _ in $(seq 1 60); do
    screen "$1" | grep -q "von :" && return 0
    tmux send-keys -t "$(target "$1")" Space
    sleep 0.2
  done
  fail "the human's from field never came" "$1"
}
