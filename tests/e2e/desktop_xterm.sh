#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry's launcher with a real terminal emulator, xterm, on a
# virtual X display (Xvfb): xterm opens at 80 x 24 by itself, too small for
# the board; started by the launcher as the system's x-terminal-emulator,
# it gives the game 80 x 28, in the player's folder, with the game's
# arguments. (A stand-in game writes down its terminal's size.)
# Skipped (77) where Xvfb or xterm is not installed.
set -euo pipefail
bin="$(cd "${VEMO_BINARY_DIR:?}" && pwd)"
for tool in Xvfb xterm; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed (scripts/deps.sh)" >&2; exit 77; }
done
tmp="$(mktemp -d)"
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display of its own: Xvfb picks a free number and writes it to the pipe.
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$tmp/display" > "$tmp/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 10 number < "$tmp/display" || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=":$number"

prefix="$tmp/prefix"
mkdir -p "$prefix/libexec/vemo" "$prefix/bin" "$prefix/games" "$tmp/path"
cp "$bin/dist/vemo-desktop" "$prefix/libexec/vemo/"
# (in bin/ or games/, wherever this build installs the game)
printf '#!/bin/sh\necho "$(stty size)|$PWD|$*" > "%s/game"\n' "$tmp" > "$prefix/bin/vemo"
chmod +x "$prefix/bin/vemo"
cp "$prefix/bin/vemo" "$prefix/games/vemo"
ln -s "$(command -v xterm)" "$tmp/path/x-terminal-emulator"

# xterm by itself: the size the launcher has to ask for
timeout 20 xterm -e sh -c "stty size > '$tmp/plain'" || fail "xterm did not run"
[ "$(cat "$tmp/plain")" = "24 80" ] || echo "note: xterm opens at $(cat "$tmp/plain") here"

timeout 20 env -u VEMO_DESKTOP_OPENED HOME="$tmp/home" PATH="$tmp/path:/usr/bin:/bin" \
  "$prefix/libexec/vemo/vemo-desktop" --mute < /dev/null || fail "the launcher failed"
[ -s "$tmp/game" ] || fail "the game never started"
[ "$(cat "$tmp/game")" = "28 80|$tmp/home/.local/share/vemo|--mute" ] ||
  fail "the game started as '$(cat "$tmp/game")', wanted '28 80|$tmp/home/.local/share/vemo|--mute'"
echo "ok"
