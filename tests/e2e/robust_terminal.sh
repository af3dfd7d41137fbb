#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The terminal survives whatever ends or disturbs the program, in a real
# terminal (tmux):
# - SIGINT, SIGTERM and SIGHUP while the game reads the from field leave the
#   terminal in its normal modes and end with the signal's status (during a
#   tone: terminal_signals.sh);
# - standard input closed while the game waits ends it within a second;
# - a window shrunk below 40x25 shows the message and, enlarged again, the
#   same screen as before;
# - ten seconds idle at the from field use under 0.05 s of CPU time.
set -euo pipefail

source "$(dirname "$0")/lib/terminal.sh"

# --- signals while the from field is read -----------------------------------------
for sig in INT:130 TERM:143 HUP:129; do
  name="wait_${sig%%:*}"
  start "$name" 80 30
  to_from_field "$name"
  kill -"${sig%%:*}" "$(pid_of "$name")"
  ended_with "$name" "${sig##*:}"
done

# --- standard input closed while the program waits ------------------------------
# Standard input is the terminal of another window (the program's own window
# stays its screen and controlling terminal); that window is closed while the
# title screen waits for a key. From the close to the end of the program must
# take under a second.
tmux new-window -d -t "$session" -n keys "tty > '$work/keys.tty'; sleep 120"
for _ in $(seq 1 50); do [ -s "$work/keys.tty" ] && break; sleep 0.1; done
[ -s "$work/keys.tty" ] || fail "the keys window has no terminal"
start eof 80 30 "exec < $(cat "$work/keys.tty")"
wait_for "$session:eof" "V E M O"
sleep 0.3
date +%s.%N > "$work/eof.closed"
tmux kill-window -t "$session:keys"
for _ in $(seq 1 50); do [ -s "$work/eof.ended" ] && break; sleep 0.1; done
[ -s "$work/eof.ended" ] || fail "the program did not end when its input was closed" "$session:eof"
delay=$(awk -v a="$(cat "$work/eof.closed")" -v b="$(cat "$work/eof.ended")" 'BEGIN { printf "%.3f", b - a }')
echo "input closed -> program ended: $delay s"
awk -v d="$delay" 'BEGIN { exit !(d < 1.0) }' || fail "the program took $delay s to end after its input was closed"
ended_with eof 0

# --- a resize below 40x25 and back, during a game --------------------------------
start resize 80 30
to_from_field resize
pane="$session:resize"
sleep 0.3
screen "$pane" > "$work/resize.before"
for size in "39 30" "80 24" "20 10"; do
  tmux resize-window -t "$pane" -x "${size% *}" -y "${size#* }"
  wait_for "$pane" "Das Terminal ist"
  tmux resize-window -t "$pane" -x 80 -y 30
  sleep 0.5
  screen "$pane" > "$work/resize.after"
  diff "$work/resize.before" "$work/resize.after" > "$work/resize.diff" ||
    { cat "$work/resize.diff"; fail "after shrinking to ${size/ /x} and back the screen differs"; }
done
# exactly 40x25 is big enough: the board, not the message
tmux resize-window -t "$pane" -x 40 -y 25
sleep 0.5
screen "$pane" | grep -qF "zu klein" && fail "40x25 is reported as too small" "$pane"
screen "$pane" | grep -qF "BAR" || fail "no board at 40x25" "$pane"
tmux resize-window -t "$pane" -x 80 -y 30
sleep 0.5
screen "$pane" > "$work/resize.after"
diff "$work/resize.before" "$work/resize.after" > /dev/null || fail "after 40x25 and back the screen differs" "$pane"
# the game goes on: a wrong entry is answered
tmux send-keys -t "$pane" 9 9 Enter
wait_for "$pane" "Falsche Eingabe !"

# --- idle at the from field: no CPU time -----------------------------------------
start idle 80 30
to_from_field idle
pid="$(pid_of idle)"
hz="$(getconf CLK_TCK)"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before="$(ticks)"; sleep 10; after="$(ticks)"
used=$(awk -v t="$((after - before))" -v hz="$hz" 'BEGIN { printf "%.3f", t / hz }')
echo "CPU time in 10 s idle at the from field: $used s"
awk -v u="$used" 'BEGIN { exit !(u < 0.05) }' || fail "$used s of CPU time in 10 s of idling"

echo "e2e robust_terminal: ok"
