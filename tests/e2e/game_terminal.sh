#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real terminal (tmux): the title screen, the board, a
# game abandoned with "end", the farewell, and the terminal restored after it;
# a window too small that is then enlarged; Ctrl-C; stdin at its end; no CPU
# used while the game waits for a key.
set -euo pipefail

source "$(dirname "$0")/lib/tmux.sh"
session="vemo_e2e_$$"

fail() { echo "FAIL: $*"; echo "--- screen ---"; tmux capture-pane -p -t "$1_pane" 2>/dev/null || true; exit 1; }
screen() { tmux capture-pane -p -t "$1"; }
# waits until the pane shows the text
wait_for() {
  local pane="$1" text="$2"
  for _ in $(seq 1 100); do
    screen "$pane" | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  echo "FAIL: '$text' never appeared"; echo "--- screen ---"; screen "$pane"; exit 1
}
# starts the program in a new window; after it ends, its exit status and the
# terminal's modes are written down
start() {
  local name="$1" cols="$2" rows="$3"; shift 3
  local script="$work/$name.sh"
  cat > "$script" <<SCRIPT
trap 'true' INT   # the shell outlives a Ctrl-C of the program
cd "$work"
sh -c 'echo \$\$ > "\$0"; exec "\$@"' "$work/$name.pid" "$vemo" $* ; echo \$? > "$work/$name.exit"
stty -a > "$work/$name.stty" 2>&1
echo AFTER-VEMO
sleep 60
SCRIPT
  if tmux has-session -t "$session" 2>/dev/null; then
    tmux new-window -t "$session" -n "$name" "bash $script"
  else
    tmux new-session -d -s "$session" -n "$name" -x "$cols" -y "$rows" "bash $script"
  fi
  tmux resize-window -t "$session:$name" -x "$cols" -y "$rows" 2>/dev/null || true
}
exited_with() {
  local name="$1" status="$2"
  for _ in $(seq 1 100); do [ -s "$work/$name.exit" ] && break; sleep 0.1; done
  [ -s "$work/$name.exit" ] || { echo "FAIL: $name did not end"; screen "$session:$name"; exit 1; }
  [ "$(cat "$work/$name.exit")" = "$status" ] || { echo "FAIL: $name exit status $(cat "$work/$name.exit"), wanted $status"; exit 1; }
  # the terminal is back in its normal modes
  grep -qE '(^| )icanon( |$)' "$work/$name.stty" || { echo "FAIL: $name left the terminal without icanon"; cat "$work/$name.stty"; exit 1; }
  grep -qE '(^| )echo( |$)' "$work/$name.stty" || { echo "FAIL: $name left the terminal without echo"; exit 1; }
  wait_for "$session:$name" AFTER-VEMO
}

# --- a game from the title screen to the farewell -------------------------------
start play 80 30 --seed 5
pane="$session:play"
wait_for "$pane" "V E M O"
wait_for "$pane" "Manuell würfeln:         Weiter mit m"
# light red on blue for the title, light grey for "Ein"
esc=$'\e'
# (bright red is 91 with 16 colours, bold 31 with 8)
tmux capture-pane -p -e -t "$pane" | grep "V E M O" | grep -E "${esc}\[(91|31)m" | grep -qF "${esc}[44m" \
  || { echo "FAIL: the title is not light red on blue"; tmux capture-pane -p -e -t "$pane" | cat -v | head -8; exit 1; }
tmux capture-pane -p -e -t "$pane" | grep -qF "${esc}[37mEin" || { echo "FAIL: no light grey"; exit 1; }

# waiting for a key costs no CPU time
pid="$(cat "$work/play.pid")"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
grep -q vemo "/proc/$pid/cmdline" || { echo "FAIL: $pid is not the program"; exit 1; }
before="$(ticks)"; sleep 1; after="$(ticks)"
[ $((after - before)) -le 2 ] || { echo "FAIL: $((after - before)) ticks of CPU while idle"; exit 1; }

tmux send-keys -t "$pane" x
wait_for "$pane" "12 11 10  9  8  7 BAR  6  5  4  3  2  1"
wait_for "$pane" "Spieler 167"
# board row r is pane line r + 2 in a 30-line window (the board is centred)
prompt_row() { screen "$pane" | sed -n 25p; }
for _ in $(seq 1 30); do
  prompt_row | grep -q "von :" && break
  tmux send-keys -t "$pane" Space
  sleep 0.2
done
prompt_row | grep -q "von :" || { echo "FAIL: the human's from field never came"; screen "$pane"; exit 1; }
tmux send-keys -t "$pane" "e" "n" "d" Enter
wait_for "$pane" "Speichern   j/n ?"
tmux send-keys -t "$pane" n Enter
wait_for "$pane" "Neues Spiel j/n ?"
tmux send-keys -t "$pane" n Enter
wait_for "$pane" "Bis zum nächsten Mal"
wait_for "$pane" "Tschüüüüss ....."
tmux send-keys -t "$pane" x
exited_with play 0
[ -z "$(ls "$work" | grep '^VEMO\.' || true)" ] || { echo "FAIL: a record was saved"; exit 1; }

# --- a window too small: a message, then the game once it is enlarged; Ctrl-C ---
start small 30 20
pane="$session:small"
wait_for "$pane" "zu klein"
tmux send-keys -t "$pane" x   # dropped while the window is too small
tmux resize-window -t "$pane" -x 80 -y 30
wait_for "$pane" "V E M O"
tmux send-keys -t "$pane" C-c
exited_with small 130

# --- SIGTERM and SIGHUP while the game waits: the terminal is restored, the status tells --
start term 80 30
pane="$session:term"
wait_for "$pane" "V E M O"
kill -TERM "$(cat "$work/term.pid")"
exited_with term 143
start hup 80 30
wait_for "$session:hup" "V E M O"
kill -HUP "$(cat "$work/hup.pid")"
exited_with hup 129

# --- stdin at its end: the program ends cleanly --------------------------------
start eof 80 30 "< /dev/null"
exited_with eof 0

# --- not a terminal: a message on stderr and a failure status ------------------
if "$vemo" > "$work/out.txt" 2> "$work/err.txt" < /dev/null; then
  echo "FAIL: vemo ran without a terminal"; exit 1
fi
grep -q "terminal" "$work/err.txt" || { echo "FAIL: no message on stderr"; exit 1; }

"$vemo" --help | grep -q -- "--seed N" || { echo "FAIL: --help"; exit 1; }
"$vemo" --version | head -1 | grep -qE '^vemo [0-9]+\.[0-9]+' || { echo "FAIL: --version"; exit 1; }
if "$vemo" --bogus 2>/dev/null; then echo "FAIL: an unknown option was accepted"; exit 1; fi

echo "e2e game_terminal: ok"
