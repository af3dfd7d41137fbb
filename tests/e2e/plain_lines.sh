#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in plain lines (--plain), for a screen reader or a braille display:
# - two whole seeded games through a pipe, with no terminal at all, save the
#   same records byte for byte as the full-screen game in tmux given the same
#   entries; the output is lines of words only, no escape sequence, and the
#   result is said once per game;
# - the position ("s"), a point ("17?") and the bar ("bar?") are read out and
#   never reach the game;
# - the end of the input ends the program cleanly, also in the middle of a
#   game, which is offered again with its question as a line;
# - a game in tmux by keys only: the lines come one under the other, the
#   answers to the typed lines among them.
set -euo pipefail
source "$(dirname "$0")/lib/terminal.sh"

# Typed dice on seed 7 (the page's game script): the first game ends when
# Spieler refuses Vemo's double, saved as "Max"; the second is abandoned with
# "end" and saved as "Eva"; then no new game and the farewell. K: a single
# key (" " a blank), L: a typed line.
entries=(
  "K:m" "K: " "L:7" "K: " "L:3" "L:1" "K: "
  "L:17" "L:20" "L:19" "L:20"
  "L:6" "L:5" "K: " "K: "
  "K: " "L:6" "L:4" "L:1" "L:7" "L:1" "L:5"
  "L:3" "L:1" "K: " "K: "
  "K:v" "K: "
  "L:2" "L:6" "L:bar" "L:2" "L:12" "L:18"
  "L:3" "L:3" "K: " "K: " "K: " "K: "
  "K: " "L:1" "L:2" "L:13" "K: " "L:bar" "L:1" "L:bar" "L:2"
  "L:n" "K: " "K: " "K: "
  "L:j" "L:Max"
  "L:j" "K: " "L:4" "L:2" "K: "
  "L:end" "L:j" "L:Eva" "L:n" "K: "
)

# --- the full-screen game in tmux, every key typed ahead -----------------------
args="--mute --seed 7" start full 80 30 "mkdir -p '$work/full' && cd '$work/full'"
wait_for full "V E M O"
for e in "${entries[@]}"; do
  text="${e#?:}"
  case "$e" in
    "K: ") tmux send-keys -t "$session:full" Space ;;
    K:*) tmux send-keys -t "$session:full" -l "$text" ;;
    L:*) tmux send-keys -t "$session:full" -l "$text"; tmux send-keys -t "$session:full" Enter ;;
  esac
done
ended_with full 0 200
[ -s "$work/full/VEMO.001" ] && [ -s "$work/full/VEMO.002" ] || fail "the full-screen game saved $(ls "$work/full")"

# --- the same entries as lines through a pipe, without a terminal ---------------
mkdir -p "$work/plain"
{
  echo s  # the position, at the title screen
  for i in "${!entries[@]}"; do
    e="${entries[$i]}"
    case "$e" in
      "K: ") echo "" ;;
      *) echo "${e#?:}" ;;
    esac
    # questions at Spieler's first "von :", which the 7th entry leads to:
    # never entries of the game
    [ "$i" = 6 ] && printf '%s\n' "17?" "bar?" s
  done
} > "$work/plain.in"
(cd "$work/plain" && XDG_STATE_HOME="$work/plain.state" TERM=dumb setsid -w "$vemo" --plain --mute --seed 7 \
   < "$work/plain.in" > "$work/plain.out" 2> "$work/plain.err") || fail "--plain: exit status $?: $(cat "$work/plain.err")"
[ ! -s "$work/plain.err" ] || fail "--plain wrote to standard error: $(cat "$work/plain.err")"
for record in VEMO.001 VEMO.002; do
  cmp "$work/full/$record" "$work/plain/$record" || fail "$record differs between the full-screen game and --plain"
done
[ -z "$(ls "$work/plain" | grep -v '^VEMO\.00[12]$' || true)" ] || fail "--plain saved $(ls "$work/plain")"

out="$work/plain.out"
LC_ALL=C grep -q $'\x1b' "$out" && fail "--plain wrote an escape sequence"
LC_ALL=C grep -q $'\a' "$out" && fail "--plain rang the bell with --mute"
head -n 1 "$out" | grep -q "^Vemo in Zeilen\." || fail "--plain does not start with how it is played: $(head -n 1 "$out")"
grep -qx "> 17" "$out" || fail "the entries are not in the dialogue"
grep -qx "Punkt 17: 3 Steine Spieler" "$out" || fail "17? is not answered"
grep -qx "auf der Bar: kein Stein" "$out" || fail "bar? is not answered"
grep -q "^Punkt 1: 2 Steine Spieler\. .* von: 1, 12, 17 oder 19 + Enter, zu ziehen 3 und 1$" "$out" ||
  fail "s at \"von :\" does not read the position and what the game waits for"
[ "$(grep -cx "m: Würfel selbst eingeben, jede andere Taste: Würfel rollen" "$out")" = 1 ] || fail "s at the title"
[ "$(grep -c "^V E M O .* Bedienungshinweise: Ziehen: .* m: Würfel selbst eingeben, jede andere Taste: Würfel rollen$" "$out")" = 1 ] ||
  fail "the title screen's lines are not said once"
[ "$(grep -c "gewinnt" "$out")" = 1 ] || fail "the result of the first game is not said once: $(grep "gewinnt" "$out")"
[ "$(grep -c "Spiel abgebrochen" "$out")" = 1 ] || fail "the abandoned game is not said once"
[ "$(grep -cx "Bis zum nächsten Mal Tschüüüüss \.\.\.\.\. Taste: Programm beenden" "$out")" = 1 ] ||
  fail "the farewell is not said once"
said="$(grep -vc '^> ' "$out")"
echo "plain lines of the two games: $(wc -l < "$out") ($said said, $(grep -c '^> ' "$out") entries)"

# --- the input ends in the middle of a game: a clean end --------------------------
printf 'x\n\n\n' | (cd "$work/plain" && XDG_STATE_HOME="$work/cut.state" "$vemo" --plain --mute --seed 7 > "$work/cut.out" 2>&1) ||
  fail "--plain at the end of its input: exit status $?"
grep -q "Taste: Eröffnungswurf" "$work/cut.out" || fail "the cut game said $(cat "$work/cut.out")"
# ... and is offered again: the question is a line, and after "j" the wait where it stopped
printf 'j\n' | (cd "$work/plain" && XDG_STATE_HOME="$work/cut.state" "$vemo" --plain --mute > "$work/resumed.out" 2>&1) ||
  fail "--plain resumed: exit status $?"
grep -qx "Unterbrochenes Spiel (Vemo 0 : Spieler 0) fortsetzen j/n ? j + Enter: das Spiel fortsetzen, sonst Enter: neu beginnen" \
  "$work/resumed.out" || fail "the continue question is not a line: $(cat "$work/resumed.out")"
[ "$(tail -n 1 "$work/cut.out")" = "$(tail -n 1 "$work/resumed.out")" ] ||
  fail "after j: '$(tail -n 1 "$work/resumed.out")', where the cut game stopped: '$(tail -n 1 "$work/cut.out")'"

# --- a game in tmux by keys only ---------------------------------------------------
args="--plain --mute --seed 7 --lang en" start keys 80 30
wait_for keys "Vemo in plain lines."
for k in m Enter Enter 3 Enter 1 Enter Enter; do tmux send-keys -t "$session:keys" "$k"; done
wait_for keys "from: 1, 12, 17 or 19 + Enter, to play 3 and 1"
tmux send-keys -t "$session:keys" 1 7 "?" Enter
wait_for keys "point 17: 3 checkers of Player"
tmux send-keys -t "$session:keys" 1 7 Enter
wait_for keys "to: 20 or 18 + Enter (17 = take back)"
tmux send-keys -t "$session:keys" 2 0 Enter 1 9 Enter 2 0 Enter
wait_for keys "Player moves from 19 to 20."
tmux send-keys -t "$session:keys" p Enter
for _ in $(seq 1 100); do  # the lines as written, however the window wraps them
  tmux capture-pane -p -J -t "$session:keys" | grep -qF "pips: Player 163, Vemo 167. cube 1 in the middle." && break
  sleep 0.1
done
tmux capture-pane -p -J -t "$session:keys" | grep -qF "pips: Player 163, Vemo 167." || fail "p read no position" keys
for k in 6 Enter 5 Enter Enter; do tmux send-keys -t "$session:keys" "$k"; done
wait_for keys "Vemo moves from 18 to 13."
for k in Enter Enter 4 Enter 2 Enter; do tmux send-keys -t "$session:keys" "$k"; done
wait_for keys "to play 4 and 2"
tmux send-keys -t "$session:keys" e n d Enter n Enter n Enter Enter
ended_with keys 0
screen keys | LC_ALL=C grep -q $'\x1b' && fail "an escape in the window"
echo "e2e plain_lines: ok"
