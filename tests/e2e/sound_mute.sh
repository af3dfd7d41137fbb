#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sound in the real terminal: without a sound device every click rings the
# terminal bell; with --mute nothing rings. The bytes the program writes are
# taken from the pane with pipe-pane and searched for BEL (0x07).
set -euo pipefail

source "$(dirname "$0")/lib/tmux.sh"

# Plays through the title screen onto the board (whose completion clicks) and
# the opening roll; prints the number of BEL bytes the program wrote. Once
# both dice are on the screen, it waits up to a second for a BEL to come
# (the roll's click follows its dice).
bells() {
  local name="$1"; shift
  tmux new-session -d -s "$name" -x 80 -y 30 "cd '$work' && ALSA_CONFIG_PATH=/dev/null '$vemo' --seed 3 $*; sleep 30"
  tmux pipe-pane -o -t "$name" "cat > '$work/$name.out'"
  for _ in $(seq 1 100); do tmux capture-pane -p -t "$name" | grep -q "Weiter mit" && break; sleep 0.1; done
  tmux send-keys -t "$name" x
  for _ in $(seq 1 100); do tmux capture-pane -p -t "$name" | grep -q "Spieler" && break; sleep 0.1; done
  sleep 0.5
  tmux send-keys -t "$name" x   # the opening roll
  for _ in $(seq 1 100); do
    [ "$(tmux capture-pane -p -t "$name" | grep -c "Würfelt:")" -ge 2 ] && break
    sleep 0.1
  done
  for _ in $(seq 1 10); do
    [ -n "$(tr -cd '\007' < "$work/$name.out")" ] && break
    sleep 0.1
  done
  tmux pipe-pane -t "$name"
  tmux kill-session -t "$name"
  tr -cd '\007' < "$work/$name.out" | wc -c
}

loud=$(bells loud)
quiet=$(bells quiet --mute)
echo "bells without --mute: $loud, with --mute: $quiet"
[ "$quiet" -eq 0 ] || { echo "FAIL: --mute still rang the bell"; exit 1; }
[ "$loud" -gt 0 ] || { echo "FAIL: without a sound device the clicks should ring the bell"; exit 1; }
