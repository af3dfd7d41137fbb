#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The preset `play` (scripts/play): the terminal game configures and builds
# without the engine tool's and the tests' libraries (nlohmann-json, GoogleTest,
# Google Benchmark), has no other program, and runs.
set -euo pipefail
src="${VEMO_SOURCE_DIR:?}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$src" && cmake --preset play -B "$tmp/play" -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON \
   -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON) > "$tmp/configure.log" 2>&1 ||
  { cat "$tmp/configure.log"; fail "the preset play does not configure without the test libraries"; }
targets="$(cmake --build "$tmp/play" --target help)"
grep -q 'vemo-engine' <<< "$targets" && fail "the preset play still builds vemo-engine"
grep -q '_test' <<< "$targets" && fail "the preset play still builds tests"
cmake --build "$tmp/play" -j4 --target vemo > "$tmp/build.log" 2>&1 || { tail -30 "$tmp/build.log"; fail "the game does not build"; }
[ "$("$tmp/play/vemo" --version | head -n 1)" = "vemo $(sed -n 's/^project(vemo VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")" ] ||
  fail "the game of the preset play does not run"
echo "ok"
