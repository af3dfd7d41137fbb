#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bench signature, pinned: `vemo-engine bench` plays a fixed set of 120
# games and the computer's turns from a fixed set of positions, and every
# decision of either side in them, with every rule that applied and the score
# it left, goes into its signature.
# Any change of behaviour changes it, and this test fails until the pinned
# value below is changed on purpose. A commit that changes it says
#   Bench: <new signature>
# in its message body, with the reason the games play differently now, and
# updates the signature in session/play_version.h too.
set -euo pipefail

pinned=18244717774569936722

engine="${VEMO_BINARY_DIR:?}/vemo-engine"
[ -x "$engine" ] || { echo "no program at $engine"; exit 1; }
out="$("$engine" bench)" || { echo "FAIL: bench failed: $out"; exit 1; }
grep -qxF "games: 120 in 30 sessions" <<<"$out" || { echo "FAIL: not the bench's games: $out"; exit 1; }
signature="$(sed -n 's/^bench signature: //p' <<<"$out")"
echo "bench signature: $signature (pinned: $pinned)"
[ "$signature" = "$pinned" ] || { echo "FAIL: the bench signature changed: $out"; exit 1; }

# The journal names how the program plays by the same signature.
grep -qF "kPlaySignature = \"$pinned\"" "$(dirname "$0")/../../session/play_version.h" ||
  { echo "FAIL: session/play_version.h does not name the bench signature $pinned"; exit 1; }

# --rules adds, per rule module and for the driver, the rules fired, and
# leaves the signature as it is.
rules="$("$engine" bench --rules)" || { echo "FAIL: bench --rules failed: $rules"; exit 1; }
for group in BEWERT FEIN ABSPIEL PUNKT FELD driver; do
  grep -qE "^$group: [0-9]+ of [0-9]+ fired" <<<"$rules" || { echo "FAIL: no line for $group: $rules"; exit 1; }
done
[ "$(sed -n 's/^bench signature: //p' <<<"$rules")" = "$pinned" ] || { echo "FAIL: --rules changed the signature"; exit 1; }
