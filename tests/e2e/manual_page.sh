#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page at 80 columns (man -l, else groff) has no wide gaps between
# words: the game's texts are quoted whole and unbroken, so stretched lines
# around them would open gaps of many blanks. Blanks inside a quoted text
# (“Manuell würfeln:         Weiter mit m”) are the game's own; a tag padded
# to the indent of its paragraph and the columns of the key table are layout.
# Two blanks end a sentence; three or more anywhere else are a gap.
set -euo pipefail
src="${VEMO_SOURCE_DIR:?}"
page="$src/doc/vemo.6"
if command -v man > /dev/null; then
  text="$(MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$page" 2> /dev/null | col -bx)"
elif command -v groff > /dev/null; then
  text="$(groff -t -man -Tutf8 -rLL=78n -P-cbou "$page" 2> /dev/null)"
else
  echo "skipped: neither man nor groff is installed" >&2
  exit 77
fi
[ -n "$text" ] || { echo "FAIL: the page did not render"; exit 1; }
gaps="$(awk '
  NR == 1 { next }                                  # the header line
  /^ +German +English +meaning/ { table = 1 }       # the key table, to its end
  table && /^ *$/ { table = 0 }
  table { next }
  {
    line = $0
    sub(/^ +/, "", line)
    indent = length($0) - length(line)
    gsub(/“[^”]*”/, "Q", line)                      # the game’s texts, as they are
    if (indent == 7 && match(line, /^[^ ]+ +/) && RLENGTH == 14 - 7) sub(/^[^ ]+ +/, "T ", line)
    if (line ~ /[^ ]   +[^ ]/) print NR ": " $0
  }' <<< "$text" | grep -v 'VEMO(6) *$' || true)"
[ -z "$gaps" ] || { echo "FAIL: gaps at 80 columns:"; echo "$gaps"; exit 1; }
# the title screen's paragraph is there, with both of its lines to go on
for wanted in "Bedienungshinweise:" "Manuell würfeln:         Weiter mit m" "Sonst:       Weiter mit anderer Taste"; do
  grep -qF -- "$wanted" <<< "$text" || { echo "FAIL: the page lacks '$wanted'"; exit 1; }
done
echo "ok"
