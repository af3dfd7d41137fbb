#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The help line in a real terminal (tmux):
# - a window of 27 rows shows it below the board, one row free between them,
#   in the terminal's own colours, and it follows the game: the title's key,
#   the from field, the reason of a wrong entry, the end of the game;
# - shrunk to 25 rows the line is gone and the board whole; enlarged again
#   the line is back;
# - a window of 25 rows never shows it;
# - "?" at the from field shows Vemo's advice on it, asked again its rules;
# - a window of 28 rows shows the advice's second line below it;
# - --classic keeps a 27-row window to the classic screen, centred as ever.
set -euo pipefail
source "$(dirname "$0")/lib/terminal.sh"
args="--mute --seed 5"

title_help="m: Würfel selbst eingeben, jede andere Taste: Würfel rollen"

# --- 27 rows: the board on lines 1..25, line 26 free, the help line on 27 -------
start help 80 27
await_line help 2 "V E M O"
await_line help 27 "$title_help"
esc=$'\e'
help_row="$(tmux capture-pane -p -e -t "$session:help" | sed -n 27p | sed -E "s/${esc}\[(0|39|49)?m//g")"
case "$help_row" in *"${esc}["*) fail "the help line has colours: $(printf '%s' "$help_row" | cat -v)" help ;; esac
[ -z "$(line help 26 | tr -d ' ')" ] || fail "no free row between the board and the help line" help

tmux send-keys -t "$session:help" x
await_line help 4 "BAR"
# on to the human's from field (row 23 of the board), a key for each wait
for _ in $(seq 1 60); do
  line help 23 | grep -qF "von :" && break
  tmux send-keys -t "$session:help" Space
  sleep 0.2
done
await_line help 23 "von :"
await_line help 27 "von: "
tmux send-keys -t "$session:help" 3 0 Enter
await_line help 3 "Falsche Eingabe !"
await_line help 27 "Falsch: bei von nur 1-24, bar, 0 oder end. Taste: weiter"

# shrunk to 25 rows: the board alone, nothing of it lost
tmux resize-window -t "$session:help" -x 80 -y 25
for _ in $(seq 1 50); do screen help | grep -qF "Falsch:" || break; sleep 0.1; done
screen help | grep -qF "Falsch:" && fail "the help line stayed in a window of 25 rows" help
await_line help 3 "Falsche Eingabe !"
await_line help 4 "12 11 10  9  8  7 BAR  6  5  4  3  2  1"
await_line help 22 "13 14 15 16 17 18 BAR 19 20 21 22 23 24"
await_line help 24 "Spieler"
# enlarged again: the line is back below the board
tmux resize-window -t "$session:help" -x 80 -y 27
await_line help 27 "Falsch: bei von nur 1-24"
tmux send-keys -t "$session:help" Space
await_line help 27 "von: "
# "?" asks Vemo for advice: told on the help line, the board left alone
tmux send-keys -t "$session:help" "?" Enter
await_line help 27 "Vemo würde 12/17 1/2 ziehen (Eröffnungsbuch): "
# asked again: what decided it
tmux send-keys -t "$session:help" "?" Enter
await_line help 27 "Vemo würde ziehen: 12/17 1/2 (Eröffnungsbuch)."
line help 3 | grep -qF "Falsche Eingabe" && fail "'?' was taken for a wrong entry" help
tmux send-keys -t "$session:help" e n d Enter
await_line help 27 "Spiel abgebrochen. j + Enter: Spiel speichern"
tmux send-keys -t "$session:help" n Enter
await_line help 27 "j + Enter: neues Spiel, sonst Enter: Ende"
tmux send-keys -t "$session:help" n Enter
await_line help 27 "Taste: Programm beenden"
tmux send-keys -t "$session:help" x
ended_with help 0

# --- 28 rows: the board up a row, the advice's second line below the first ---------
start two 80 28
await_line two 2 "V E M O"
for _ in 1 2; do tmux send-keys -t "$session:two" Space; sleep 0.2; done
await_line two 27 "Vemo beginnt"
until line two 27 | grep -qF "von: "; do tmux send-keys -t "$session:two" Space; sleep 0.2; done
for entry in 12 17 1 2; do tmux send-keys -t "$session:two" "$entry" Enter; sleep 0.2; done
until line two 27 | grep -qF "von: "; do tmux send-keys -t "$session:two" Space; sleep 0.2; done
tmux send-keys -t "$session:two" "?" Enter
await_line two 27 "Vemo würde 19/21 17/21 ziehen: macht den 4er-Punkt (21)."
await_line two 28 "2/4 12/16 wäre schlechter: lässt drei Einzelsteine, 36 Würfe treffen."
await_line two 24 "Würfelt: 2"  # the board on lines 1..25
tmux send-keys -t "$session:two" C-c
ended_with two 130

# --- 25 rows: no help line ---------------------------------------------------------
start small 80 25
await_line small 2 "V E M O"
sleep 0.3
screen small | grep -qF "$title_help" && fail "a help line in a window of 25 rows" small
tmux send-keys -t "$session:small" C-c
ended_with small 130

# --- --classic: the classic screen alone, centred in 27 rows ----------------------
args="--mute --seed 5 --classic"
start classic 80 27
await_line classic 3 "V E M O"
sleep 0.3
screen classic | grep -qF "$title_help" && fail "--classic shows the help line" classic
tmux send-keys -t "$session:classic" x
await_line classic 5 "12 11 10  9  8  7 BAR  6  5  4  3  2  1"
sleep 0.3
[ -z "$(line classic 27 | tr -d ' ')" ] || fail "--classic wrote below the board" classic
tmux send-keys -t "$session:classic" C-c
ended_with classic 130

echo "e2e help_line: ok"
