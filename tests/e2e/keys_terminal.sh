#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys the game has no use for never reach a field: the End, Home, PgUp, PgDn
# and F1..F12 keys as the common terminal types send them (xterm, the Linux
# console, rxvt, with Shift or Ctrl), a key with Alt and an xterm mouse report
# with the mouse off (both kinds of report). Each comes as an escape sequence; under a TERM that does
# not name it curses hands over its characters one by one, and the game drops
# the sequence whole. Typed at "von :" and at "nach:", between the digits of
# the points, they leave exactly "12" and "17", and the move is played.
set -euo pipefail
source "$(dirname "$0")/lib/terminal.sh"

sequences=(
  '\e[4~' '\e[1~' '\e[7~' '\e[8~' '\e[F' '\e[H' '\eOF' '\eOH'  # End, Home
  '\e[5~' '\e[6~' '\e[5;5~' '\e[6;2~'                          # PgUp, PgDn
  '\eOP' '\eOQ' '\eOR' '\eOS' '\e[11~' '\e[12~' '\e[13~' '\e[14~' '\e[15~'
  '\e[17~' '\e[18~' '\e[19~' '\e[20~' '\e[21~' '\e[23~' '\e[24~'  # F1..F12
  '\e[[A' '\e[[B' '\e[[C' '\e[[D' '\e[[E'                       # F1..F5, Linux console
  '\e[1;2P' '\eO2Q' '\e[15;5~' '\e[24;2~' '\e[23$' '\e[11^'    # with Shift, Ctrl (rxvt: $ ^)
  '\ex' '\e\e[4~'                                               # Alt+x, Alt+End
  '\e[M #%' '\e[<0;5;1M' '\e[<0;5;1m'                           # clicks, the mouse off
)
# Every sequence, one after the other, as the hexadecimal bytes tmux sends in
# one write (as when keys repeat fast).
send_all() {  # window
  # shellcheck disable=SC2046
  tmux send-keys -t "$(target "$1")" -H $(printf '%b' "${sequences[@]}" | od -An -tx1)
  sleep 0.2
}

# Seed 11 gives the human 5-1 at the first turn: 12 to 17 is a move.
args="--mute --no-mouse --seed 11"
for term in xterm linux; do
  start "$term" 40 25 "export TERM=$term"
  to_from_field "$term"
  send_all "$term"
  tmux send-keys -t "$session:$term" 1
  send_all "$term"
  tmux send-keys -t "$session:$term" 2
  await_line "$term" 23 "von : 12"
  [ "$(line "$term" 23)" = "Würfelt: 5 von : 12  Dopp.:   1 Ab Pkt:" ] || fail "TERM=$term: the from field is not 12" "$term"
  send_all "$term"
  tmux send-keys -t "$session:$term" Enter
  await_line "$term" 24 "nach:"
  send_all "$term"
  tmux send-keys -t "$session:$term" 1
  send_all "$term"
  tmux send-keys -t "$session:$term" 7
  await_line "$term" 24 "nach: 17"
  [ "$(line "$term" 24)" = "Würfelt: 1 nach: 17 Spieler 167  0    0" ] || fail "TERM=$term: the to field is not 17" "$term"
  tmux send-keys -t "$session:$term" Enter
  # the move is played: point 17's fourth checker stands on row 18
  for _ in $(seq 1 50); do [ "$(line "$term" 18 | cut -c14)" = O ] && break; sleep 0.1; done
  [ "$(line "$term" 18 | cut -c14)" = O ] || fail "TERM=$term: the move 12/17 was not played" "$term"
done
echo "ok"
