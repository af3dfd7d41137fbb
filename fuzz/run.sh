#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (preset `fuzz`: clang++, AddressSanitizer and
# UndefinedBehaviorSanitizer) and fuzzes each for the given number of seconds
# (default 30), starting from the corpus in fuzz/corpus/<target>. New inputs go
# to build/fuzz/corpus/<target>; a crash leaves its input as build/fuzz/crash-*
# and ends with a non-zero status.
#
#   fuzz/run.sh            30 s per target (what CI runs)
#   fuzz/run.sh 3600       an hour per target
#   JOBS=8 fuzz/run.sh 600 8 fuzzing processes per target
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
seconds="${1:-30}"
jobs="${JOBS:-1}"
scripts/deps.sh fuzz   # clang++ and libFuzzer
cmake --workflow --preset fuzz >/dev/null
cd build/fuzz
for target in engine_request game_keys; do
  mkdir -p "corpus/$target"
  options=(-max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=4096 -print_final_stats=1)
  [ -f "$root/fuzz/$target.dict" ] && options+=(-dict="$root/fuzz/$target.dict")
  [ "$jobs" -gt 1 ] && options+=(-jobs="$jobs" -workers="$jobs")
  echo "fuzzing $target for $seconds s"
  status=0
  "./fuzz_$target" "${options[@]}" "corpus/$target" "$root/fuzz/corpus/$target" > "fuzz_$target.log" 2>&1 || status=$?
  grep -E 'DONE|stat::number_of_executed_units|ERROR|SUMMARY|Test unit written|fuzz: ' "fuzz_$target.log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$target failed (status $status); the log is build/fuzz/fuzz_$target.log" >&2
    exit "$status"
  fi
done
