#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
#
#   scripts/deps.sh        the game, the engine tool, the tests, the timings, the package
#   scripts/deps.sh fuzz   and clang++ with its runtime (libFuzzer) for fuzz/
set -euo pipefail
packages=(cmake ninja-build g++ libncurses-dev libgtest-dev nlohmann-json3-dev tmux libasound2-dev libbenchmark-dev
          desktop-file-utils appstream dpkg-dev)
case "${1:-}" in
  "") ;;
  fuzz) packages+=(clang libclang-rt-dev) ;;
  *) echo "usage: scripts/deps.sh [fuzz]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq || true
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
