#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's installed test (debian/tests/seeded-game), run on the game of
# this build.
set -euo pipefail
command -v tmux > /dev/null || { echo "tmux is needed"; exit 1; }
VEMO="$(cd "${VEMO_BINARY_DIR:?}" && pwd)/vemo" exec bash "${VEMO_SOURCE_DIR:?}/debian/tests/seeded-game"
