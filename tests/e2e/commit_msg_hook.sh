#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/hooks/commit-msg reminds, never refuses: a message that says
# `No functional change` or `Bench: <the pinned signature>` passes quietly; one
# that says neither, or names another signature, gets a note; every message
# leaves with status 0.
set -euo pipefail
src="${VEMO_SOURCE_DIR:?}"
hook="$src/scripts/hooks/commit-msg"
pinned="$(sed -n 's/^pinned=//p' "$src/tests/e2e/bench_signature.sh")"
[ -n "$pinned" ] || { echo "FAIL: no pinned signature in bench_signature.sh"; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# message (\n for a line break) | what the note says, empty for none
cases=(
  "Subject\n\nWhy and how.\n\nNo functional change|"
  "Subject\n\nThe race rules move checkers home first.\nBench: $pinned|"
  "Subject\n\nNo functional change\nBench: $pinned|"
  "Merge branch 'main' into structure|"
  "fixup! Subject|"
  "# only git's comments\n|"
  "Subject\n\nWhy and how.|says neither"
  "Subject\n\nBench: 12345|pins $pinned"
  "Subject\n\nNo functional change\nBench: 12345|says \`Bench: 12345\`"
  "Subject\n# No functional change (a comment git drops)|says neither"
)
for c in "${cases[@]}"; do
  message="${c%%|*}" expected="${c#*|}"
  printf '%b\n' "$message" >"$tmp/msg"
  for how in file stdin; do
    if [ "$how" = file ]; then
      "$hook" "$tmp/msg" 2>"$tmp/err" >"$tmp/out" || { echo "FAIL: status $? for: $message"; exit 1; }
    else
      "$hook" - <"$tmp/msg" 2>"$tmp/err" >"$tmp/out" || { echo "FAIL: status $? for: $message"; exit 1; }
    fi
    [ ! -s "$tmp/out" ] || { echo "FAIL: printed on stdout for: $message"; exit 1; }
    if [ -z "$expected" ]; then
      [ ! -s "$tmp/err" ] || { echo "FAIL: a note for: $message"; cat "$tmp/err"; exit 1; }
    else
      grep -qF -- "$expected" "$tmp/err" || { echo "FAIL: no note \"$expected\" ($how) for: $message"; cat "$tmp/err"; exit 1; }
      grep -qF "the commit goes ahead" "$tmp/err" || { echo "FAIL: the note does not say the commit goes ahead"; exit 1; }
    fi
  done
done
echo "commit-msg hook: ${#cases[@]} messages, each read from a file and from stdin"
