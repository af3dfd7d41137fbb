#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install: the game into bin/ (vemo-engine, the developers' tool,
# stays in the build folder), the manual page into share/man/man6, the
# desktop entry running the launcher of this prefix; with
# -DVEMO_INSTALL_GAMES=ON the game goes to games/, and the launcher finds it.
set -euo pipefail
bin="${VEMO_BINARY_DIR:?}"
src="${VEMO_SOURCE_DIR:?}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$bin" --prefix "$tmp/usr" > "$tmp/install.log"
dir=bin  # (games/ where this build was configured so, as the Debian package's is)
grep -qx 'VEMO_INSTALL_GAMES:BOOL=ON' "$bin/CMakeCache.txt" && dir=games
[ -x "$tmp/usr/$dir/vemo" ] || fail "vemo is not installed in $dir/"
[ -z "$(find "$tmp/usr" -name 'vemo-engine*')" ] || fail "vemo-engine is installed"
grep -qx "Exec=$tmp/usr/libexec/vemo/vemo-desktop" "$tmp/usr/share/applications/vemo.desktop" ||
    fail "the desktop entry does not run this prefix's launcher: $(grep Exec= "$tmp/usr/share/applications/vemo.desktop")"
grep -qF "game=\"\$here/../../$dir/vemo\"" "$tmp/usr/libexec/vemo/vemo-desktop" || fail "the launcher does not find $dir/vemo"
page="$tmp/usr/share/man/man6/vemo.6"
[ -f "$page" ] || fail "the manual page is not installed in share/man/man6"
"$tmp/usr/$dir/vemo" --version | head -n 1 | grep -Eqx 'vemo [0-9]+\.[0-9]+\.[0-9]+' ||
    fail "the installed vemo does not report its version"

# The page is clean roff and says what the program does.
if command -v groff > /dev/null; then
    groff -man -ww -z "$page" 2> "$tmp/groff.log"
    [ ! -s "$tmp/groff.log" ] || fail "groff warns: $(cat "$tmp/groff.log")"
    text="$(groff -man -Tutf8 -P-cbou "$page" 2> /dev/null)"
    for wanted in "--mat" "--glyphs" "--explain" "--lang" "Save game   y/n ?" "EXIT STATUS" "VEMO.nnn.mat" "NO_COLOR" \
                  "Neues Spiel j/n ?" "Speichern   j/n ?" "Falsche Eingabe !"; do
        grep -qF -- "$wanted" <<< "$text" || fail "the manual page does not mention '$wanted'"
    done
fi

# Games go to games/ when asked for (configure only: the programs are built elsewhere).
cmake -S "$src" -B "$tmp/games" -G Ninja -DVEMO_INSTALL_GAMES=ON -DBUILD_TESTING=OFF > "$tmp/configure.log"
grep -qF "\${CMAKE_INSTALL_PREFIX}/games/vemo\"" "$tmp/games/cmake_install.cmake" ||
    fail "vemo would not be installed in games/"
grep -qF '/bin/vemo"' "$tmp/games/cmake_install.cmake" && fail "with games/, vemo would still go to bin/"
grep -qF 'game="$here/../../games/vemo"' "$tmp/games/dist/vemo-desktop" || fail "the launcher would not find games/vemo"
echo "ok"
