#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a build needs, when they are missing.
#
#   scripts/deps.sh        everything scripts/test needs: the game, the engine
#                          tool, the tests, the timings, the package and its
#                          checks, the browser edition and its tests (npm ci)
#   scripts/deps.sh play   only the terminal game (scripts/play)
#   scripts/deps.sh web    the browser edition (scripts/web)
#   scripts/deps.sh fuzz   everything, and clang++ with libFuzzer for fuzz/
set -euo pipefail
play=(cmake ninja-build g++ libncurses-dev libasound2-dev)
web=(cmake ninja-build emscripten binaryen nodejs fonts-pc fonts-pc-extra librsvg2-bin groff-base)
tests=(libgtest-dev nlohmann-json3-dev tmux libbenchmark-dev clang-format-14
       desktop-file-utils appstream dpkg-dev debhelper lintian xvfb xterm
       npm chromium)
npm_ci=0 apt_options=()
case "${1:-}" in
  "") packages=("${play[@]}" "${web[@]}" "${tests[@]}"); npm_ci=1 ;;
  play) packages=("${play[@]}"); apt_options=(--no-install-recommends) ;;  # no make, manual pages, image libraries
  web) packages=("${web[@]}") ;;
  fuzz) packages=("${play[@]}" "${web[@]}" "${tests[@]}" clang libclang-rt-dev); npm_ci=1 ;;
  *) echo "usage: scripts/deps.sh [play|web|fuzz]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# node and npm may come with the machine rather than from Debian.
command -v node >/dev/null && command -v npm >/dev/null &&
  missing=($(printf '%s\n' "${missing[@]}" | grep -vx -e nodejs -e npm || true))
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}" >&2
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${apt_options[@]}" "${missing[@]}"
fi
# The browser tests' one dependency, pinned in package-lock.json; it never
# downloads a browser (the tests drive Debian's chromium).
cd "$(dirname "$0")/.."
if [ "$npm_ci" -eq 1 ] && [ ! -d node_modules/playwright-core ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
fi
