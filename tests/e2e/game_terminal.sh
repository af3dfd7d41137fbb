#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real terminal (tmux): the title screen, the board, a
# game abandoned with "end", the farewell, and the terminal restored after it;
# a window too small that is then enlarged; Ctrl-C; stdin at its end; no CPU
# used while the game waits for a key.
set -euo pipefail

source "$(dirname "$0")/lib/terminal.sh"

# --- a game from the title screen to the farewell -------------------------------
args="--seed 5" start play 80 30
pane="$session:play"
wait_for "$pane" "V E M O"
wait_for "$pane" "Manuell würfeln:         Weiter mit m"
# light red on blue for the title, light grey for "Ein"
esc=$'\e'
# (bright red is 91 with 16 colours, bold 31 with 8)
tmux capture-pane -p -e -t "$pane" | grep "V E M O" | grep -E "${esc}\[(91|31)m" | grep -qF "${esc}[44m" \
  || { echo "FAIL: the title is not light red on blue"; tmux capture-pane -p -e -t "$pane" | cat -v | head -8; exit 1; }
tmux capture-pane -p -e -t "$pane" | grep -qF "${esc}[37mEin" || fail "no light grey"

# waiting for a key costs no CPU time
pid="$(pid_of play)"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
grep -q vemo "/proc/$pid/cmdline" || fail "$pid is not the program"
before="$(ticks)"; sleep 1; after="$(ticks)"
[ $((after - before)) -le 2 ] || fail "$((after - before)) ticks of CPU while idle"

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
prompt_row | grep -q "von :" || fail "the human's from field never came" "$pane"
tmux send-keys -t "$pane" "e" "n" "d" Enter
wait_for "$pane" "Speichern   j/n ?"
tmux send-keys -t "$pane" n Enter
wait_for "$pane" "Neues Spiel j/n ?"
tmux send-keys -t "$pane" n Enter
wait_for "$pane" "Bis zum nächsten Mal"
wait_for "$pane" "Tschüüüüss ....."
tmux send-keys -t "$pane" x
ended_with play 0
[ -z "$(ls "$work" | grep '^VEMO\.' || true)" ] || fail "a record was saved"

# --- a window too small: a message, then the game once it is enlarged; Ctrl-C ---
args="" start small 30 20
pane="$session:small"
wait_for "$pane" "zu klein"
tmux send-keys -t "$pane" x   # dropped while the window is too small
tmux resize-window -t "$pane" -x 80 -y 30
wait_for "$pane" "V E M O"
tmux send-keys -t "$pane" C-c
ended_with small 130

# --- SIGTERM and SIGHUP while the game waits: the terminal is restored, the status tells --
args="" start term 80 30
pane="$session:term"
wait_for "$pane" "V E M O"
kill -TERM "$(pid_of term)"
ended_with term 143
args="" start hup 80 30
wait_for "$session:hup" "V E M O"
kill -HUP "$(pid_of hup)"
ended_with hup 129

# --- stdin at its end: the program ends cleanly --------------------------------
args="" start eof 80 30 "exec < /dev/null"
ended_with eof 0

# --- not a terminal: a message on stderr and a failure status ------------------
if "$vemo" > "$work/out.txt" 2> "$work/err.txt" < /dev/null; then
  fail "vemo ran without a terminal"
fi
grep -q "terminal" "$work/err.txt" || fail "no message on stderr"

"$vemo" --help | grep -q -- "--seed N" || fail "--help"
"$vemo" --version | head -1 | grep -qE '^vemo [0-9]+\.[0-9]+' || fail "--version"
if "$vemo" --bogus 2>/dev/null; then fail "an unknown option was accepted"; fi

echo "e2e game_terminal: ok"
