#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plain terminals in tmux:
# - a terminal type without colours (vt100), and one with only 4 colours,
#   draws Vemo's checkers as X by itself; a colour terminal does not;
# - in the C locale the umlauts are written as the same plain letters in the
#   cells and outside them ("wurfeln" on the title screen, "Wurfel" and
#   "Eroffnungswurf" in the help line,
#   "grosser" in the notice of a too small window), in a Latin-1 locale
#   as Latin-1 bytes, never as UTF-8;
# - the notice of a too small window breaks its lines at blanks only.
set -euo pipefail
source "$(dirname "$0")/lib/terminal.sh"
args="--mute --seed 2"

# The board after the title (rows 5..21 of the centred screen are lines 7..23
# of the 30-line pane).
board_of() {  # window prelude
  start "$1" 80 30 "$2"
  wait_for "$1" "V E M O"
  tmux send-keys -t "$session:$1" x
  wait_for "$1" "BAR"
  screen "$1" | sed -n '7,23p' | cut -c 21-60
}
# A terminal type of 4 colours, else as the pane's own.
mkdir -p "$work/terminfo"
infocmp -x tmux-256color 2> /dev/null > "$work/four.src" || infocmp -x screen > "$work/four.src"
sed -i -e '1,/^[a-z]/ s/^[^#[:space:]][^|,]*/vemo-four/' -e 's/colors#[0-9x]*/colors#4/' -e 's/pairs#[0-9x]*/pairs#16/' "$work/four.src"
tic -x -o "$work/terminfo" "$work/four.src" 2> /dev/null
for how in "plain:TERM=vt100" "four:TERM=vemo-four TERMINFO=$work/terminfo" "colour:"; do
  name="${how%%:*}"
  board="$(board_of "$name" "export ${how#*:}")"
  xs="$(grep -o X <<< "$board" | wc -l)" os="$(grep -o O <<< "$board" | wc -l)"
  if [ "$name" = colour ]; then
    [ "$xs:$os" = "0:30" ] || fail "a colour terminal: $xs X and $os O on the board" "$name"
  else
    [ "$xs:$os" = "15:15" ] || fail "${how#*:}: $xs X and $os O on the board, wanted 15 of each" "$name"
  fi
done

# --- the C locale -------------------------------------------------------------
start c_locale 80 30 "export LC_ALL=C"
wait_for c_locale "Manuell wurfeln:         Weiter mit m"
# the help line below the screen and the screen spell "würfeln" alike
wait_for c_locale "m: Wurfel selbst eingeben, jede andere Taste: Wurfel rollen"
tmux send-keys -t "$session:c_locale" x
wait_for c_locale "Neues Spiel. Taste: Eroffnungswurf"
# the notice: whole words on each line, at most as wide as the window
for cols in 30 17; do
  tmux resize-window -t "$session:c_locale" -x "$cols" -y 20
  for _ in $(seq 1 100); do  # until the notice is drawn for this width
    notice="$(screen c_locale | sed 's/ *$//' | grep -v '^$')"
    grep -q "jetzt $cols x" <<< "$(tr '\n' ' ' <<< "$notice")" && break
    sleep 0.1
  done
  too_wide="$(awk -v w="$cols" 'length($0) > w' <<< "$notice")"
  [ -z "$too_wide" ] || fail "notice lines wider than $cols: $too_wide" c_locale
  joined="$(tr '\n' ' ' <<< "$notice" | sed 's/ *$//')"
  grep -Eqx "Das Terminal ist zu klein: mindestens 40 x 25 Zeichen, jetzt $cols x [0-9]+\. Bitte das Fenster grosser ziehen oder maximieren, oder die Schrift kleiner stellen \(oft Strg und Minus\) - das Spiel wartet\." <<< "$joined" ||
    fail "the notice at $cols columns is not broken at blanks: '$joined'" c_locale
done
tmux resize-window -t "$session:c_locale" -x 80 -y 30
wait_for c_locale "BAR"

# --- a Latin-1 locale: the bytes as sent to the terminal --------------------------
mkdir -p "$work/locale"
if localedef -i de_DE -f ISO-8859-1 "$work/locale/de_DE.ISO-8859-1" > /dev/null 2>&1 ||
   [ -d "$work/locale/de_DE.ISO-8859-1" ]; then
  start latin1 80 30 "export LOCPATH=$work/locale; export LC_ALL=de_DE.ISO-8859-1" raw
  for _ in $(seq 1 100); do LC_ALL=C grep -qa "Weiter mit m" "$work/latin1.bytes" 2> /dev/null && break; sleep 0.1; done
  LC_ALL=C grep -qa $'w\xfcrfeln' "$work/latin1.bytes" || {
    LC_ALL=C grep -a "Weiter mit m" "$work/latin1.bytes" | od -c | head -20
    fail "Latin-1: 'würfeln' not sent as Latin-1"
  }
  LC_ALL=C grep -qa $'\xc3\xbc' "$work/latin1.bytes" && fail "Latin-1: UTF-8 sent to the terminal"
else
  echo "skipped: a Latin-1 locale (localedef cannot make de_DE.ISO-8859-1 here)"
fi

echo "e2e terminal_plain: ok"
