#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in progress survives kill -9 in a real terminal (tmux):
# - cut off at the from field and again at the name prompt, and continued
#   with "j" each time, the game ends with the same record file as the game
#   played through;
# - a move entered by two mouse clicks (SGR reports) and cut off right after
#   it comes back with the move made, and ends with the record of the game
#   played through with the same clicks;
# - answered "n", the question gives way to a fresh title screen, and the
#   journal is kept aside, not deleted;
# - a second program started while one plays leaves its journal alone;
# - without a lock (a folder in its place) the game plays without a journal
#   and says so on the help line; a journal that is a FIFO or a link to
#   /dev/zero neither hangs the start nor is read;
# - a record that cannot be saved is offered again, and given up on it is
#   reported on standard error with status 1.
set -euo pipefail
source "$(dirname "$0")/lib/terminal.sh"

keys() { tmux send-keys -t "$session:$1" "${@:2}"; }
# A window in a folder of its own ($work/<dir>) with the journal of <state>.
in_folder() { echo "export XDG_STATE_HOME='$work/$2'; mkdir -p '$work/$1'; cd '$work/$1'"; }
journal_of() { echo "$work/$1/vemo/game.journal"; }

# --- played through: "end" at the from field, saved as Tom ---------------------
start whole 80 30 "$(in_folder whole s_whole)"
to_from_field whole
keys whole e n d Enter
wait_for whole "Speichern"
keys whole j Enter
wait_for whole "Spieler ?"
keys whole T o m Enter
wait_for whole "Neues Spiel"
keys whole n Enter
wait_for whole "Tschü"
keys whole Space
ended_with whole 0
[ -s "$work/whole/VEMO.001" ] || fail "no record in the game played through"
[ -e "$(journal_of s_whole)" ] && fail "the journal outlived the session"
[ -e "$work/s_whole/vemo/game.journal.lock" ] && fail "an empty lock file was left behind"

# --- cut off twice --------------------------------------------------------------
start cut1 80 30 "$(in_folder cut s_cut)"
to_from_field cut1
[ -s "$(journal_of s_cut)" ] || fail "no journal while the game is played"
kill -9 "$(pid_of cut1)"
start cut2 80 30 "$(in_folder cut s_cut)"
wait_for cut2 "fortsetzen j/n ?"
keys cut2 j Enter
wait_for cut2 "von :"
screen cut2 | grep -qF "BAR" || fail "the board is not back" cut2
keys cut2 e n d Enter
wait_for cut2 "Speichern"
keys cut2 j Enter
wait_for cut2 "Spieler ?"
kill -9 "$(pid_of cut2)"
start cut3 80 30 "$(in_folder cut s_cut)"
wait_for cut3 "fortsetzen j/n ?"
keys cut3 j Enter
wait_for cut3 "Spieler ?"
keys cut3 T o m Enter
wait_for cut3 "Neues Spiel"
keys cut3 n Enter
wait_for cut3 "Tschü"
keys cut3 Space
ended_with cut3 0
[ -e "$work/cut/VEMO.002" ] && fail "the record was saved twice"
cmp "$work/whole/VEMO.001" "$work/cut/VEMO.001" || fail "the continued game's record differs"
[ -e "$(journal_of s_cut)" ] && fail "the journal outlived the session"

# --- clicked: 12 then 17 (the 5 of the opening 5-1 on seed 11), cut off after it ------
# A window of 40 x 25: the board's cells are the window's. The terminal reports
# the mouse in the SGR form (ESC [ < button ; x ; y M, m for the release).
hex() { local i; for ((i = 0; i < ${#1}; i++)); do printf '%02x ' "'${1:i:1}"; done; }
sgr_click() {  # window x y
  # shellcheck disable=SC2046
  tmux send-keys -t "$session:$1" -H 1b 5b 3c 30 3b $(hex "$2") 3b $(hex "$3") 4d
  # shellcheck disable=SC2046
  tmux send-keys -t "$session:$1" -H 1b 5b 3c 30 3b $(hex "$2") 3b $(hex "$3") 6d
}
clicked_move() {  # window: the clicked 12 to 17, then "von :" for the 1
  to_from_field "$1"
  sgr_click "$1" 1 5
  await_line "$1" 23 "von : 12"
  sgr_click "$1" 14 21
  for _ in $(seq 1 50); do [ "$(line "$1" 18 | cut -c14)" = O ] && break; sleep 0.1; done
  [ "$(line "$1" 18 | cut -c14)" = O ] || fail "no checker came to point 17" "$1"
  await_line "$1" 23 "von :"
}
finish_as_tom() {  # window: "end", saved as Tom, no new game
  keys "$1" e n d Enter
  wait_for "$1" "Speichern"
  keys "$1" j Enter
  wait_for "$1" "Spieler ?"
  keys "$1" T o m Enter
  wait_for "$1" "Neues Spiel"
  keys "$1" n Enter
  wait_for "$1" "Tschü"
  keys "$1" Space
  ended_with "$1" 0
}
start cwhole 40 25 "$(in_folder cwhole s_cwhole); export TERM=xterm-256color"
clicked_move cwhole
finish_as_tom cwhole
start click1 40 25 "$(in_folder click s_click); export TERM=xterm-256color"
clicked_move click1
sleep 0.3
screen click1 > "$work/click1.before"
kill -9 "$(pid_of click1)"
start click2 40 25 "$(in_folder click s_click); export TERM=xterm-256color"
wait_for click2 "fortsetzen j/n ?"
keys click2 j Enter
await_line click2 23 "von :"
sleep 0.3
diff <(head -25 "$work/click1.before") <(screen click2 | head -25) || fail "the clicked move is not back" click2
finish_as_tom click2
cmp "$work/cwhole/VEMO.001" "$work/click/VEMO.001" || fail "the game continued after the clicked move has another record"

# --- declined -------------------------------------------------------------------
start no1 80 30 "$(in_folder no s_no)"
to_from_field no1
kill -9 "$(pid_of no1)"
start no2 80 30 "$(in_folder no s_no)"
wait_for no2 "fortsetzen j/n ?"
keys no2 n Enter
wait_for no2 "V E M O"
compgen -G "$work/s_no/vemo/game.journal.declined-*" > /dev/null || fail "the declined journal was not kept aside"

# --- the keys end at the question: a clean end, the journal kept as it was ---------
start eof1 80 30 "$(in_folder eof s_eof)"
to_from_field eof1
kill -9 "$(pid_of eof1)"
kept="$(cat "$(journal_of s_eof)")"
start eof2 80 30 "$(in_folder eof s_eof); exec < /dev/null"
ended_with eof2 0
[ "$(cat "$(journal_of s_eof)")" = "$kept" ] || fail "the journal changed when the keys ended at the question"

# --- two at once ------------------------------------------------------------------
start first 80 30 "$(in_folder two s_two)"
to_from_field first
before="$(cat "$(journal_of s_two)")"
start second 80 30 "$(in_folder two s_two)"
wait_for second "Vemo läuft schon"
to_from_field second
keys second e n d Enter
wait_for second "Speichern"
[ "$(cat "$(journal_of s_two)")" = "$before" ] || fail "the second program wrote into the first one's journal"
compgen -G "$work/s_two/vemo/game.journal.*-*" > /dev/null && fail "the second program put the journal aside"

# --- no lock, no journal; a FIFO and a link for a journal -------------------------
mkdir -p "$work/s_nolock/vemo/game.journal.lock"
start nolock 80 30 "$(in_folder nolock s_nolock)"
wait_for nolock "Kein Aufheben möglich: dieses Spiel geht bei einem Abbruch verloren"
to_from_field nolock
[ -e "$(journal_of s_nolock)" ] && fail "a journal was written without the lock"
tmux kill-window -t "$session:nolock"
mkdir -p "$work/s_fifo/vemo" "$work/s_link/vemo"
mkfifo "$(journal_of s_fifo)"
ln -s /dev/zero "$(journal_of s_link)"
for odd in fifo link; do
  start "$odd" 80 30 "$(in_folder "$odd" "s_$odd")"
  to_from_field "$odd"
  [ -f "$(journal_of "s_$odd")" ] && [ ! -L "$(journal_of "s_$odd")" ] || fail "$odd: no journal of its own" "$odd"
  tmux kill-window -t "$session:$odd"
done

# --- a record that cannot be saved (the working folder is gone) -------------------
start gone 80 30 "$(in_folder gone s_gone); rmdir '$work/gone'; exec 2> '$work/gone.err'"
to_from_field gone
keys gone e n d Enter
wait_for gone "Speichern"
keys gone j Enter
wait_for gone "Spieler ?"
keys gone T o m Enter
wait_for gone "Fehler: VEMO.001 nicht gespeichert"
wait_for gone "Nochmal versuchen j/n ?"
keys gone j Enter
wait_for gone "Nochmal versuchen j/n ?"
keys gone n Enter
wait_for gone "Neues Spiel"
keys gone n Enter
wait_for gone "Tschü"
keys gone Space
ended_with gone 1
grep -q "^vemo: not saved: VEMO.001: " "$work/gone.err" || { cat "$work/gone.err"; fail "no report of the record not saved"; }
echo "e2e journal_terminal: ok"
