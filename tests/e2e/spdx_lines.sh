#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx: every tracked file of the project carries its licence line; in
# a scratch repository, the line goes in each kind of file in its own comment
# form, after a first line that must stay first, once only, and a file of an
# unknown kind or one lacking the line fails the check.
set -euo pipefail
src="${VEMO_SOURCE_DIR:?}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
spdx="$src/scripts/spdx"
id="SPDX-License-Identifier: GPL-3.0-or-later"

# --- a scratch repository: file | its text | its first lines after the script
repo="$tmp/repo"
mkdir -p "$repo/a" "$repo/fuzz/corpus/x"
git -C "$repo" init -q
cases=(
  "a/x.cpp|int x;|// $id\nint x;"
  "a/x.h|#pragma once|// $id\n#pragma once"
  "a/x.mjs|import a from \"b\";|// $id\nimport a from \"b\";"
  "a/x.css|p {}|/* $id */\np {}"
  "a/x.sh|#!/bin/sh\necho|#!/bin/sh\n# $id\necho"
  "a/run|#!/usr/bin/env bash\ntrue|#!/usr/bin/env bash\n# $id\ntrue"
  "a/x.cmake|set(a b)|# $id\nset(a b)"
  "CMakeLists.txt|project(x)|# $id\nproject(x)"
  "a/x.xml|<?xml version=\"1.0\"?>\n<a/>|<?xml version=\"1.0\"?>\n<!-- $id -->\n<a/>"
  "a/x.svg|<svg/>|<!-- $id -->\n<svg/>"
  "a/x.html|<!DOCTYPE html>\n<html>|<!DOCTYPE html>\n<!-- $id -->\n<html>"
  "a/x.6|'\\\\\" t\n.TH X 6|'\\\\\" t\n.\\\\\" $id\n.TH X 6"
  "a/y.6|.TH Y 6|.\\\\\" $id\n.TH Y 6"
  "a/x.po|msgid \"\"|# $id\nmsgid \"\""
  "a/x.desktop|[Desktop Entry]|# $id\n[Desktop Entry]"
  "a/x.md|# Title|<!-- $id -->\n# Title"
  "a/has.cpp|// $id\nint y;|// $id\nint y;"
  "a/x.json|{}|{}"
  "fuzz/corpus/x/input|abc|abc"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file text _ <<< "$c"
  printf '%b\n' "$text" > "$repo/$file"
done
chmod +x "$repo/a/x.sh" "$repo/a/run"
git -C "$repo" add -A
"$spdx" --check -C "$repo" 2> "$tmp/check.log" && fail "--check passed with files lacking the line"
grep -qF "a/x.cpp: no SPDX line" "$tmp/check.log" || fail "--check did not name a/x.cpp: $(cat "$tmp/check.log")"
grep -qF "a/has.cpp" "$tmp/check.log" && fail "--check named a file that has its line"
grep -qF "x.json" "$tmp/check.log" && fail "--check named a JSON file"
"$spdx" -C "$repo" > "$tmp/add.log" || fail "scripts/spdx failed: $(cat "$tmp/add.log")"
for c in "${cases[@]}"; do
  IFS='|' read -r file _ wanted <<< "$c"
  want="$(printf '%b' "$wanted")"
  got="$(head -n "$(wc -l <<< "$want")" "$repo/$file")"
  [ "$got" = "$want" ] || fail "$file starts with:
$got
wanted:
$want"
done
[ -x "$repo/a/x.sh" ] || fail "a script lost its execute bit"
"$spdx" --check -C "$repo" || fail "--check fails after the lines were added"
cp -r "$repo" "$tmp/again"
"$spdx" -C "$tmp/again" > /dev/null
diff -r -x .git "$repo" "$tmp/again" > /dev/null || fail "a second run changed files"
printf 'x\n' > "$repo/a/notes.unknownkind"
git -C "$repo" add -A
"$spdx" --check -C "$repo" 2> "$tmp/unknown.log" && fail "--check passed with a file of an unknown kind"
grep -qF "a/notes.unknownkind: no comment form known" "$tmp/unknown.log" || fail "the unknown kind was not named: $(cat "$tmp/unknown.log")"

# --- the project itself --------------------------------------------------------
if ! git -C "$src" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  echo "skipped: $src is not a git work tree"
  exit 77
fi
"$spdx" --check -C "$src" || fail "files of the project lack their SPDX line (scripts/spdx adds it)"
echo "ok"
