#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The self-play and bench commands of vemo-engine: the summary, a signature
# that the same games reproduce, and wrong command lines refused.
set -euo pipefail

engine="${VEMO_BINARY_DIR:?}/vemo-engine"
[ -x "$engine" ] || { echo "no program at $engine"; exit 1; }
fail() { echo "FAIL: $*"; exit 1; }

out="$("$engine" selfplay --games 8 --seed 3)" || fail "selfplay failed: $out"
for line in "games: 8 in 2 sessions" "partial moves: " "time: " "signature: "; do
  grep -qF -- "$line" <<<"$out" || fail "no '$line' in: $out"
done
signature() { grep '^signature: ' <<<"$1" | cut -d' ' -f2; }
[[ "$(signature "$out")" =~ ^[0-9]+$ ]] || fail "the signature is no number: $out"
again="$("$engine" selfplay --games 8 --seed 3)"
[ "$(signature "$out")" = "$(signature "$again")" ] || fail "the same games gave two signatures"
other="$("$engine" selfplay --games 8 --seed 4 --style random-keys)"
[ "$(signature "$out")" != "$(signature "$other")" ] || fail "other games gave the same signature"

bench1="$("$engine" bench)" || fail "bench failed: $bench1"
bench2="$("$engine" bench)"
grep -qF "games: 120" <<<"$bench1" || fail "bench: $bench1"
[ "$(signature "$bench1")" = "$(signature "$bench2")" ] || fail "bench gave two signatures"
echo "bench signature: $(signature "$bench1")"

for args in "selfplay --games" "selfplay --games x" "selfplay --seed -1" "selfplay --style fast" "selfplay --frob 1" \
            "frobnicate" "bench --games 3" "bench --rules 3" "bench-positions --tries"; do
  status=0
  # shellcheck disable=SC2086
  "$engine" $args > /dev/null 2>&1 || status=$?
  [ "$status" = 2 ] || fail "'vemo-engine $args' ended with $status, wanted 2"
done
"$engine" --help | grep -qF "selfplay" || fail "--help does not name selfplay"
echo "e2e robust_selfplay_command: ok"
