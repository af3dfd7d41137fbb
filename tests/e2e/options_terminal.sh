#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's options in a real terminal (tmux): --help and --version on
# standard output, wrong options and an --explain file that cannot be opened
# refused before the terminal starts, a terminal that cannot place the
# cursor refused, Vemo's checkers as X with --glyphs and NO_COLOR, and one
# abandoned game with --mat and --explain: the record, the match file beside
# it, and explanations appended to what the file held. Then --explain on a
# full disk (/dev/full): reported once at the end and in the exit status;
# and a saved game's match file there when SIGHUP ends the program at
# "Neues Spiel j/n ?".
set -euo pipefail

source "$(dirname "$0")/lib/terminal.sh"
src="${VEMO_SOURCE_DIR:?}"

# --- without a terminal ---------------------------------------------------------
"$vemo" --help > "$work/out" 2> "$work/err" || fail "--help failed"
[ ! -s "$work/err" ] || fail "--help wrote to standard error"
head -n 1 "$work/out" | grep -qx 'Usage: vemo \[OPTION\]\.\.\.' || fail "--help: no usage line"
for option in --seed --mute --glyphs --mat --explain --classic --no-mouse --help --version; do
    grep -q -- "^ *$option" "$work/out" || fail "--help does not list $option"
done
version="$(sed -n 's/^project(vemo VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")"
"$vemo" --version > "$work/out" || fail "--version failed"
[ "$(head -n 1 "$work/out")" = "vemo $version" ] || fail "--version: '$(head -n 1 "$work/out")', wanted 'vemo $version'"

expect_refusal() {  # status, text on stderr, arguments...
    local status="$1" text="$2"; shift 2
    set +e; "$vemo" "$@" > "$work/out" 2> "$work/err" < /dev/null; local got=$?; set -e
    [ "$got" = "$status" ] || fail "vemo $*: exit status $got, wanted $status"
    [ ! -s "$work/out" ] || fail "vemo $*: wrote to standard output"
    grep -qF -- "$text" "$work/err" || fail "vemo $*: stderr lacks '$text': $(cat "$work/err")"
}
expect_refusal 2 "Try 'vemo --help'" --bogus
expect_refusal 2 "requires an argument" --explain
expect_refusal 2 "invalid seed" --seed x
expect_refusal 2 "is too large (0 to 18446744073709551615)" --seed 99999999999999999999
expect_refusal 1 "$work/no/such/dir/why.txt" --explain "$work/no/such/dir/why.txt"
expect_refusal 1 "Is a directory" --explain="$work"
expect_refusal 1 "terminal cannot be used" --mat

# --- in a terminal ----------------------------------------------------------------
# run window prelude [options]: the program with these options in a window
# of 80x30, its standard error in window.err.
run() {
    args="${3:-}" start "$1" 80 30 "${2:+$2; }exec 2> '$work/$1.err'"
}
exit_status() {
    for _ in $(seq 1 100); do [ -s "$work/$1.exit" ] && break; sleep 0.1; done
    cat "$work/$1.exit" 2> /dev/null || echo "none"
}

run dumb "export TERM=dumb"
[ "$(exit_status dumb)" = 1 ] || fail "TERM=dumb: exit status $(exit_status dumb), wanted 1"
grep -qF "cannot place the cursor" "$work/dumb.err" || fail "TERM=dumb: $(cat "$work/dumb.err")"

# The board after the title and the new game's key (the board is centred: its
# rows 5..21 are lines 7..23 of the 30-line pane).
board_after_start() {  # name, prelude, options
    local name="$1"
    run "$@"
    wait_for "$name" "V E M O"
    tmux send-keys -t "$(target "$name")" x
    wait_for "$name" "BAR"
    screen "$name" | sed -n '7,23p' | cut -c 21-60
}
board="$(board_after_start plain "export NO_COLOR=" "--mute --seed 2")"
grep -q X <<< "$board" && fail "X on the board without --glyphs and with an empty NO_COLOR"
[ "$(grep -o O <<< "$board" | wc -l)" = 30 ] || fail "not 30 checkers as O: $board"
n=0
for how in "export NO_COLOR=1|--mute --seed 2" "unset NO_COLOR|--mute --glyphs --seed 2"; do
    n=$((n + 1)) name="glyphs$n"  # a window of its own each time
    board="$(board_after_start "$name" "${how%%|*}" "${how#*|}")"
    [ "$(grep -o X <<< "$board" | wc -l)" = 15 ] || fail "$how: not 15 of Vemo's checkers as X: $board"
    [ "$(grep -o O <<< "$board" | wc -l)" = 15 ] || fail "$how: not 15 of the human's checkers as O: $board"
done

# --- a game abandoned with --mat and --explain (seed 2: Vemo opens) ----------------
type_line() { tmux send-keys -t "$(target "$1")" -l "$2"; tmux send-keys -t "$(target "$1")" Enter; }
# From the title through the opening roll and Vemo's partial moves, until the
# human's from field (board row 23, pane line 25) waits for an entry; there
# "end", and the answer to "Speichern   j/n ?" (with the name Max for "j").
abandon_game() {  # pane, save answer
    wait_for "$1" "V E M O"
    tmux send-keys -t "$(target "$1")" x      # the title
    wait_for "$1" "BAR"
    for _ in $(seq 1 12); do
        before="$(screen "$1")"
        sed -n '25p' <<< "$before" | grep -q "von :" && break
        tmux send-keys -t "$(target "$1")" x
        for _ in $(seq 1 50); do [ "$(screen "$1")" != "$before" ] && break; sleep 0.1; done
    done
    screen "$1" | sed -n '25p' | grep -q "von :" || { screen "$1"; fail "the human's from field never came"; }
    type_line "$1" end
    wait_for "$1" "Speichern   j/n ?"
    type_line "$1" "$2"
    if [ "$2" = j ]; then
        wait_for "$1" "Spieler ?"
        type_line "$1" Max
    fi
    wait_for "$1" "Neues Spiel j/n ?"
}
printf 'earlier explanations\n' > "$work/why.txt"
run game "" "--mute --seed 2 --mat --explain why.txt"
abandon_game game j
type_line game n
wait_for game "Tsch"
tmux send-keys -t "$(target game)" x
[ "$(exit_status game)" = 0 ] || fail "the game's exit status $(exit_status game): $(cat "$work/game.err")"

[ -f "$work/VEMO.001" ] || fail "no record VEMO.001"
mat="$work/VEMO.001.mat"
[ -f "$mat" ] || fail "no match file VEMO.001.mat"
grep -qx ' 0 point match' "$mat" || fail "the match file has no match line: $(cat "$mat")"
grep -qE '^ Vemo : 0 +Max : 0$' "$mat" || fail "the match file does not name Vemo and Max: $(cat "$mat")"
grep -qE '^  1\) [1-6][1-6]: [0-9]+/[0-9]+\*? [0-9]+/[0-9]+' "$mat" || fail "no opening roll of Vemo: $(cat "$mat")"
grep -q 'Wins' "$mat" && fail "an abandoned game has a result: $(cat "$mat")"
if [ -x /usr/games/gnubg ]; then
    mkdir -p "$work/home"   # GNU Backgammon keeps its settings in HOME: not the user's
    printf 'set sound enable off\nset display off\nimport mat %s\nexport match mat %s\nquit\ny\n' \
        "$mat" "$work/back.mat" | HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" /usr/games/gnubg -t -q > "$work/gnubg.log" 2>&1 || fail "gnubg failed"
    grep -qE '^ Vemo : 0 +Max : 0' "$work/back.mat" || fail "gnubg did not read the match file back"
fi

[ "$(head -n 1 "$work/why.txt")" = "earlier explanations" ] || fail "the explanations file was truncated"
grep -q "^Game 1, Vemo's turn 1, partial move 1 of 2" "$work/why.txt" || fail "no explanation of Vemo's opening: $(cat "$work/why.txt")"
[ "$(grep -c '^Game 1, ' "$work/why.txt")" -ge 2 ] || fail "not every partial move of the opening is explained"
grep -qE '^===== Vemo, run started [0-9-]+ [0-9:]+ [+-][0-9]{4}, seed 2, options: --mute --seed 2 --mat --explain why.txt =====$' \
    "$work/why.txt" || fail "no run separator: $(head -n 3 "$work/why.txt")"
grep -qx 'Legend' "$work/why.txt" || fail "no legend in the explanations"

# --- --explain on a full disk ---------------------------------------------------------
[ -w /dev/full ] || fail "/dev/full is needed"
run full "" "--mute --seed 2 --explain /dev/full"
abandon_game full n
type_line full n
wait_for full "Tsch"
tmux send-keys -t "$(target full)" x
[ "$(exit_status full)" = 1 ] || fail "a full --explain file: exit status $(exit_status full), wanted 1"
[ "$(grep -c -- "--explain" "$work/full.err")" = 1 ] || fail "the full disk is not reported once: $(cat "$work/full.err")"
grep -qE "^vemo: --explain: '/dev/full': [0-9]+ of [0-9]+ explanations not written \(No space left on device\)$" "$work/full.err" \
    || fail "the full disk is not reported: $(cat "$work/full.err")"

# --- SIGHUP at "Neues Spiel j/n ?" after a save with --mat ------------------------------
# The window's shell outlives the signal, which goes to the program alone.
run hup "" "--mute --seed 2 --mat"
abandon_game hup j
kill -HUP "$(pid_of hup)"
[ "$(exit_status hup)" = 129 ] || fail "SIGHUP: exit status $(exit_status hup), wanted 129"
[ -f "$work/VEMO.002" ] || fail "no record VEMO.002"
[ -f "$work/VEMO.002.mat" ] || fail "SIGHUP at the new-game prompt lost the match file VEMO.002.mat"
grep -qE '^ Vemo : 0 +Max : 0$' "$work/VEMO.002.mat" || fail "VEMO.002.mat: $(cat "$work/VEMO.002.mat")"
echo "e2e options_terminal: ok"
