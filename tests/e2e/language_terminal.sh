#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's language (--lang) in a real terminal (tmux):
# - an unknown language, or none, is refused before the terminal starts, with
#   the languages there are and exit status 2; --help lists the option;
# - --lang en: the title screen, the too-small notice, the help line, the
#   board, the from field, the save and new-game questions and the farewell in
#   English, "y" saving the record;
# - the same seed and keys in German (--lang de) save the same record, byte for
#   byte.
set -euo pipefail
source "$(dirname "$0")/lib/terminal.sh"

expect_refusal() {  # text on stderr, arguments...
  local text="$1"; shift
  set +e; "$vemo" "$@" > "$work/out" 2> "$work/err" < /dev/null; local got=$?; set -e
  [ "$got" = 2 ] || fail "vemo $*: exit status $got, wanted 2"
  [ ! -s "$work/out" ] || fail "vemo $*: wrote to standard output"
  grep -qF -- "$text" "$work/err" || fail "vemo $*: stderr lacks '$text': $(cat "$work/err")"
}
expect_refusal "unknown language 'fr' (de, en)" --lang fr
expect_refusal "unknown language 'EN'" --lang=EN
expect_refusal "option '--lang' requires an argument" --lang
"$vemo" --help | grep -q -- "--lang LANG" || fail "--help does not list --lang"

# play window language: from the title to the first from field, "end", save as
# Bob, no new game, the farewell; the record goes to window.rec.
play() {
  local name="$1" lang="$2" from yes save name_prompt again bye
  if [ "$lang" = en ]; then
    from="from:" yes=y save="Save game   y/n ?" name_prompt="   Name ?" again="New game    y/n ?" bye="See you next time"
  else
    from="von :" yes=j save="Speichern   j/n ?" name_prompt="Spieler ?" again="Neues Spiel j/n ?" bye="Bis zum nächsten Mal"
  fi
  args="--mute --seed 5 --lang $lang"
  start "$name" 80 30
  wait_for "$name" "V E M O"
  tmux send-keys -t "$session:$name" x
  wait_for "$name" "BAR"
  for _ in $(seq 1 60); do
    screen "$name" | sed -n 25p | grep -qF "$from" && break
    tmux send-keys -t "$session:$name" Space
    sleep 0.2
  done
  screen "$name" | sed -n 25p | grep -qF "$from" || fail "the human's from field never came" "$name"
  tmux send-keys -t "$session:$name" e n d Enter
  wait_for "$name" "$save"
  tmux send-keys -t "$session:$name" "$yes" Enter
  wait_for "$name" "$name_prompt"
  tmux send-keys -t "$session:$name" B o b Enter
  wait_for "$name" "$again"
  tmux send-keys -t "$session:$name" n Enter
  wait_for "$name" "$bye"
  tmux send-keys -t "$session:$name" x
  ended_with "$name" 0
  [ -f "$work/VEMO.001" ] || fail "$name: no record saved"
  mv "$work/VEMO.001" "$work/$name.rec"
}

# --- English: the title, the too-small notice, then a game ------------------------
args="--mute --lang en"
start small 30 20
wait_for small "The terminal is too small"
tmux resize-window -t "$session:small" -x 80 -y 30
wait_for small "Backgammon program"
wait_for small "Otherwise:      continue with any key"
wait_for small "m: type the dice yourself, any other key: roll the dice"   # the help line below
tmux send-keys -t "$session:small" x
wait_for small "Cube :   1 Off Pts"
wait_for small "Player  167"
wait_for small "New game. Key: opening roll"
tmux send-keys -t "$session:small" C-c
ended_with small 130

play english en
play german de
cmp -s "$work/english.rec" "$work/german.rec" || {
  echo "--- English record"; cat -A "$work/english.rec"; echo "--- German record"; cat -A "$work/german.rec"
  fail "the English game saved another record than the German one"
}
head -n 1 "$work/english.rec" | grep -qF "  Vemo     Bob" || fail "the record's first line: $(head -n 1 "$work/english.rec")"
echo "ok"
