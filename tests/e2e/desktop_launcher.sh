#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry's launcher (dist/vemo-desktop.in), outside a terminal,
# with stand-in terminal emulators that write down how they were started:
# - it opens the system's default (x-terminal-emulator, a link to the real
#   one or to its wrapper), else the first of GNOME Terminal, Konsole, Xfce's
#   and MATE's terminals and xterm, each asked for 80 x 28 characters in its
#   own option, and runs itself in it with the game's arguments;
# - a terminal it does not know gets -e alone; none at all is an error;
# - a terminal that runs it without a terminal does not make it loop.
# In a terminal it starts the game in the player's folder; e2e_package_deb
# checks that part on the packaged launcher.
set -euo pipefail
bin="$(cd "${VEMO_BINARY_DIR:?}" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$tmp/prefix"
mkdir -p "$prefix/libexec/vemo" "$prefix/bin" "$prefix/games"
launcher="$prefix/libexec/vemo/vemo-desktop"
cp "$bin/dist/vemo-desktop" "$launcher"
# The tools the launcher uses, and nothing else of the system's PATH (which
# may hold real terminals).
tools="$tmp/tools"
mkdir -p "$tools"
for tool in dirname basename readlink mkdir stty sleep cat env; do ln -s "$(command -v "$tool")" "$tools/$tool"; done

# terminal NAME: a stand-in emulator that writes its name and arguments down.
terminal() {  # folder name
  printf '#!/bin/sh\necho "%s $*" > "%s/started"\n' "$2" "$tmp" > "$1/$2"
  chmod +x "$1/$2"
}
# run "names" "x-terminal-emulator's target": the terminals on the PATH, with
# x-terminal-emulator a link to one of them (or none); prints what started.
run() {
  local path
  path="$(mktemp -d "$tmp/path.XXXXXX")"  # a fresh folder each case: $RANDOM could name an old one
  local name
  for name in $1; do terminal "$path" "$name"; done
  [ -n "$2" ] && ln -s "$path/$2" "$path/x-terminal-emulator"
  rm -f "$tmp/started"
  env -i HOME="$tmp/home" PATH="$path:$tools" "$launcher" --mute --seed 7 < /dev/null > "$tmp/out" 2>&1 || true
  cat "$tmp/started" 2> /dev/null || echo "none: $(cat "$tmp/out")"
}

l="$launcher"
while IFS='|' read -r names default wanted; do
  got="$(run "$names" "$default")"
  [ "$got" = "$wanted" ] || fail "terminals '$names', x-terminal-emulator -> '$default':
  started: $got
  wanted:  $wanted"
done << CASES
xterm|xterm|xterm -geometry 80x28 -e $l --mute --seed 7
gnome-terminal gnome-terminal.wrapper|gnome-terminal.wrapper|gnome-terminal --geometry=80x28 -- $l --mute --seed 7
konsole|konsole|konsole -p TerminalColumns=80 -p TerminalRows=28 -e $l --mute --seed 7
xfce4-terminal xfce4-terminal.wrapper|xfce4-terminal.wrapper|xfce4-terminal --geometry=80x28 -x $l --mute --seed 7
mate-terminal|mate-terminal|mate-terminal --geometry=80x28 -x $l --mute --seed 7
zutty|zutty|zutty -geometry 80x28 -e $l --mute --seed 7
urxvt|urxvt|urxvt -geometry 80x28 -e $l --mute --seed 7
uxterm|uxterm|uxterm -geometry 80x28 -e $l --mute --seed 7
st|st|st -e $l --mute --seed 7
xterm konsole||konsole -p TerminalColumns=80 -p TerminalRows=28 -e $l --mute --seed 7
xterm gnome-terminal konsole|xterm|xterm -geometry 80x28 -e $l --mute --seed 7
xterm||xterm -geometry 80x28 -e $l --mute --seed 7
||none: vemo-desktop: no terminal emulator found (x-terminal-emulator, xterm, ...)
CASES

# A terminal that runs the launcher without giving it a terminal: it says so
# once and does not open another.
path="$tmp/path.loop"
mkdir -p "$path"
printf '#!/bin/sh\necho started >> "%s/loop"\nshift 3\nexec "$@" < /dev/null\n' "$tmp" > "$path/xterm"
chmod +x "$path/xterm"
status=0
env -i HOME="$tmp/home" PATH="$path:$tools" "$launcher" < /dev/null > "$tmp/out" 2>&1 || status=$?
[ "$status" = 1 ] || fail "a terminal without a terminal: status $status"
[ "$(cat "$tmp/loop")" = started ] || fail "the launcher opened $(wc -l < "$tmp/loop") terminals"
grep -qF "gave the game no terminal" "$tmp/out" || fail "no message: $(cat "$tmp/out")"
echo "ok"
