# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up every e2e script that runs the program in tmux starts with:
# sourced, not run. The program as $vemo, a folder $work of the script's own
# with a tmux server of its own in it, and both gone at exit.
vemo="$(cd "${VEMO_BINARY_DIR:?}" && pwd)/vemo"
[ -x "$vemo" ] || { echo "no program at $vemo"; exit 1; }
command -v tmux > /dev/null || { echo "tmux is needed"; exit 1; }

work="$(mktemp -d)"
export TMUX_TMPDIR="$work"
# The journal of the game in progress goes to the script's folder, never the user's.
export XDG_STATE_HOME="$work/state"
cleanup_terminal() {
  tmux kill-server 2> /dev/null || true
  # processes of the killed server may still be writing there
  for _ in 1 2 3 4 5 6 7 8 9 10; do rm -rf "$work" 2> /dev/null && break; sleep 0.2; done
  true
}
trap cleanup_terminal EXIT
