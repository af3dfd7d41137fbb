#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
#
#   scripts/deps.sh        the game, the engine tool, the tests, the timings, the package
#   scripts/deps.sh fuzz   and clang++ with its runtime (libFuzzer) for fuzz/
set -euo pipefail
packages=(cmake ninja-build g++ libncurses-dev libgtest-dev nlohmann-json3-dev tmux libasound2-dev libbenchmark-dev
          desktop-file-utils appstream dpkg-dev
          emscripten nodejs npm chromium fonts-pc fonts-pc-extra groff-base clang-format-14)
case "${1:-}" in
  "") ;;
  fuzz) packages+=(clang libclang-rt-dev) ;;
  *) echo "usage: scripts/deps.sh [fuzz]" >&2; exit 2 ;;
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
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
# The browser tests' one dependency, pinned in package-lock.json; it never
# downloads a browser (the tests drive Debian's chromium).
cd "$(dirname "$0")/.."
[ -d node_modules/playwright-core ] || PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
