#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bench signature, pinned: `vemo-engine bench` plays a fixed set of 120
# games, and every decision of either side in them goes into its signature.
# Any change of behaviour changes it, and this test fails until the pinned
# value below is changed on purpose. A commit that changes it says
#   Bench: <new signature>
# in its message body, with the reason the games play differently now.
set -euo pipefail

pinned=188400803975140168

engine="${VEMO_BINARY_DIR:?}/vemo-engine"
[ -x "$engine" ] || { echo "no program at $engine"; exit 1; }
out="$("$engine" bench)" || { echo "FAIL: bench failed: $out"; exit 1; }
grep -qxF "games: 120 in 30 sessions" <<<"$out" || { echo "FAIL: not the bench's games: $out"; exit 1; }
signature="$(sed -n 's/^signature: //p' <<<"$out")"
echo "bench signature: $signature (pinned: $pinned)"
[ "$signature" = "$pinned" ] || { echo "FAIL: the bench signature changed: $out"; exit 1; }
