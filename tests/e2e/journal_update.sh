#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game in progress survives an update of the program that changes how
# Vemo plays: cut off (kill -9) under this build after Vemo's second turn,
# the game is continued by vemo-updated (BEWERT's rule 2 gives -300 for a
# move of six instead of +3, and its journal names another play version).
# Vemo's 6-1 goes another way there: the game goes on from the last wait the
# new build agrees with, says so once on the help line, keeps the old
# journal aside, and plays on.
set -euo pipefail
source "$(dirname "$0")/lib/terminal.sh"

updated="${VEMO_BINARY_DIR:?}/vemo-updated"
[ -x "$updated" ] || { echo "no program at $updated"; exit 1; }
keys() { tmux send-keys -t "$session:$1" "${@:2}"; }
# At each wait its keys, once the screen shows the text asked for.
line_when() {  # window text keys...
  wait_for "$1" "$2"
  keys "$1" "${@:3}"
  sleep 0.15
}

# The dice typed in: Spieler opens 3-1, Vemo replies with 6-5, Spieler plays
# 6-4, then Vemo has 6-1.
state="export XDG_STATE_HOME='$work/state'"
args="--mute --seed 7"
start old 80 30 "$state"
line_when old "V E M O" m
line_when old "Neues Spiel" Space
line_when old "rfel Spieler:" 3 Enter
line_when old "rfel Vemo:" 1 Enter
line_when old "Taste" Space
line_when old "von :" 1 7 Enter
line_when old "nach:" 2 0 Enter
line_when old "von :" 1 9 Enter
line_when old "nach:" 2 0 Enter
line_when old "rfel 1:" 6 Enter
line_when old "rfel 2:" 5 Enter
for _ in 1 2 3; do sleep 0.3; keys old Space; done
line_when old "rfel 1:" 6 Enter
line_when old "rfel 2:" 4 Enter
line_when old "von :" 1 Enter
line_when old "nach:" 7 Enter
line_when old "von :" 1 Enter
line_when old "nach:" 5 Enter
line_when old "rfel 1:" 6 Enter
line_when old "rfel 2:" 1 Enter
sleep 0.5
keys old Space
sleep 0.5
screen old > "$work/old.screen"
kill -9 "$(pid_of old)"
journal="$work/state/vemo/game.journal"
grep -q "^vemo-journal 2 .* play=18244717774569936722 " "$journal" || fail "the journal does not name how this build plays"

vemo="$updated"
start new 80 30 "$state"
wait_for new "fortsetzen j/n ?"
keys new j Enter
wait_for new "Vemo wurde erneuert: der Zug geht ab hier neu weiter"
screen new | grep -qF "kann nicht weitergehen" && fail "the updated build gave the game up" new
compgen -G "$work/state/vemo/game.journal.updated-*" > /dev/null || fail "the old journal was not kept aside"
grep -q "^vemo-journal 2 .* play=updated " "$journal" || fail "the journal goes on under the new build"
# the game goes on under the new build: its board, and its next wait answered
screen new | grep -qF "BAR" || fail "no board after the update" new
keys new Space
sleep 0.3
screen new | grep -qF "BAR" || fail "the game did not go on" new
[ -e "$journal" ] || fail "no journal for the game going on"
tmux kill-window -t "$session:new"
echo "e2e journal_update: ok"
