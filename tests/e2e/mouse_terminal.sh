#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The mouse in a real terminal (tmux, xterm mouse protocol):
# - the game asks the terminal to report the mouse; a click on point 12 at
#   "von :" enters 12, a click on point 17 at "nach:" plays the move, the
#   keyboard works beside it;
# - with --no-mouse and with --classic the terminal keeps the mouse (nothing
#   is asked), and the same bytes enter nothing;
# - a resize after a click is shown at once;
# - a resumed game asks for the mouse as its journal's --classic says.
set -euo pipefail
source "$(dirname "$0")/lib/terminal.sh"

# The bytes a terminal sends for a press and a release of the first button
# at column x, row y of the window (1-based): ESC [ M, then 32 + button, x, y.
click() {  # window x y
  local x y
  x="$(printf '%02x' $((32 + $2)))" y="$(printf '%02x' $((32 + $3)))"
  tmux send-keys -t "$(target "$1")" -H 1b 5b 4d 20 "$x" "$y"
  tmux send-keys -t "$(target "$1")" -H 1b 5b 4d 23 "$x" "$y"
}
mouse_asked() { tmux display -p -t "$(target "$1")" '#{mouse_standard_flag}'; }

# A window of 40 x 25: the board fills it, so its cells are the window's.
# Seed 11 gives the human 5-1 at the first turn: 12 to 17 is a move.
args="--mute --seed 11"
start mouse 40 25
to_from_field mouse
[ "$(mouse_asked mouse)" = 1 ] || fail "the game did not ask for the mouse" mouse
click mouse 1 5        # point 12's first checker
await_line mouse 23 "von : 12"
await_line mouse 24 "nach:"
click mouse 13 13      # the middle row stands for no point: nothing happens
click mouse 17 4       # not in the to field: point 7's label is refused ...
await_line mouse 3 "Falsche Eingabe !"
tmux send-keys -t "$session:mouse" Space
for _ in $(seq 1 50); do line mouse 3 | grep -qF "Falsche" || break; sleep 0.1; done
click mouse 14 21      # ... point 17's first checker is taken: its fourth comes on row 18
for _ in $(seq 1 50); do [ "$(line mouse 18 | cut -c14)" = O ] && break; sleep 0.1; done
[ "$(line mouse 18 | cut -c14)" = O ] || fail "no checker came to point 17" mouse
# the keyboard still works: "end" abandons the game
tmux send-keys -t "$session:mouse" e n d Enter
wait_for mouse "Speichern"
tmux send-keys -t "$session:mouse" n Enter
wait_for mouse "Neues Spiel"
tmux send-keys -t "$session:mouse" n Enter
wait_for mouse "Bis zum"
tmux send-keys -t "$session:mouse" Space
ended_with mouse 0

for option in --no-mouse --classic; do
  name="plain${option//-/_}"
  args="--mute --seed 11 $option"
  start "$name" 40 25
  to_from_field "$name"
  [ "$(mouse_asked "$name")" = 0 ] || fail "$option: the game asked for the mouse" "$name"
  click "$name" 1 5
  sleep 0.5
  line "$name" 23 | grep -qF "von : 12" && fail "$option: a click entered a point" "$name"
  # the keyboard enters it
  tmux send-keys -t "$session:$name" BSpace BSpace BSpace BSpace 1 2 Enter
  await_line "$name" 23 "von : 12"
  tmux kill-window -t "$session:$name"
done
# A resize after a click is shown at once, not at the next key: the board
# comes to the middle of the larger window (10 columns in, 2 rows down).
args="--mute --seed 11"
start resized 40 25
to_from_field resized
click resized 1 5
await_line resized 23 "von : 12"
tmux resize-window -t "$session:resized" -x 60 -y 30
for _ in $(seq 1 50); do line resized 6 | grep -q "^          12 11 10" && break; sleep 0.1; done
line resized 6 | grep -q "^          12 11 10" || fail "the resize after a click was not shown" resized
tmux kill-window -t "$session:resized"

# A resumed game has the mouse as its journal's --classic says, not as the
# command line's: cut off at "von :" under one, taken up under the other.
for pair in "--classic:" ":--classic"; do
  first="${pair%%:*}" then="${pair#*:}"
  name="resumed${first//-/_}"
  state="export XDG_STATE_HOME='$work/$name.journal'"
  args="--mute --seed 11 $first"
  start "$name" 40 25 "$state"
  to_from_field "$name"
  kill -9 "$(pid_of "$name")"
  tmux kill-window -t "$session:$name"
  args="--mute --seed 11 $then"
  start "${name}_again" 40 25 "$state"
  wait_for "${name}_again" "fortsetzen j/n ?"
  tmux send-keys -t "$session:${name}_again" j Enter
  await_line "${name}_again" 23 "von :"
  if [ -z "$first" ]; then wanted=1; else wanted=0; fi
  [ "$(mouse_asked "${name}_again")" = "$wanted" ] ||
    fail "made with '${first:-no option}', taken up with '${then:-no option}': mouse $(mouse_asked "${name}_again")" "${name}_again"
  tmux kill-window -t "$session:${name}_again"
done
echo "mouse_terminal: ok"
