#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sound in the real terminal: without a sound device every click rings the
# terminal bell; with --mute nothing rings. The bytes the program writes are
# taken from the window from its start and searched for BEL (0x07).
set -euo pipefail

source "$(dirname "$0")/lib/terminal.sh"

# bells window [options]: plays through the title screen onto the board (whose
# completion clicks) and the opening roll, and sets $rung to the number of BEL
# bytes the program wrote. Once both dice are on the screen, it waits up to a
# second for a BEL to come (the roll's click follows its dice). A game that
# never gets that far fails the script.
bells() {
  local name="$1"; shift
  args="--seed 3 $*" start "$name" 80 30 "export ALSA_CONFIG_PATH=/dev/null" raw
  wait_for "$name" "Weiter mit"
  tmux send-keys -t "$(target "$name")" x
  wait_for "$name" "Spieler"
  tmux send-keys -t "$(target "$name")" x   # the opening roll
  local dice=0
  for i in $(seq 1 100); do
    dice="$(screen "$name" | grep -c "Würfelt:" || true)"
    [ "$dice" -ge 2 ] && break
    # again now and then: a key that came while the board was still drawn is not kept
    [ $((i % 5)) -eq 0 ] && tmux send-keys -t "$(target "$name")" x
    sleep 0.1
  done
  [ "$dice" -ge 2 ] || fail "$name: the opening roll never showed both dice" "$name"
  for _ in $(seq 1 10); do
    [ -n "$(tr -cd '\007' < "$work/$name.bytes")" ] && break
    sleep 0.1
  done
  rung="$(tr -cd '\007' < "$work/$name.bytes" | wc -c)"
  tmux kill-window -t "$(target "$name")"
}

bells loud
loud="$rung"
bells quiet --mute
quiet="$rung"
echo "bells without --mute: $loud, with --mute: $quiet"
[ "$quiet" -eq 0 ] || fail "--mute still rang the bell"
[ "$loud" -gt 0 ] || fail "without a sound device the clicks should ring the bell"
