#!/usr/bin/env bash
# cpack -G DEB: the Debian package vemo_<version>_<arch>.deb, unpacked into a
# scratch folder: both programs in /usr/games (the installed vemo runs), the
# manual in section 6, a valid desktop entry and AppStream metadata, and the
# dependencies on ncursesw and ALSA declared.
set -euo pipefail
bin="$(cd "${VEMO_BINARY_DIR:?}" && pwd)"
src="${VEMO_SOURCE_DIR:?}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb desktop-file-validate appstreamcli; do
  command -v "$tool" > /dev/null || fail "$tool is needed (scripts/deps.sh installs it)"
done

version="$(sed -n 's/^project(vemo VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")"
deb="$tmp/vemo_${version}_$(dpkg --print-architecture).deb"
(cd "$bin" && cpack -G DEB -B "$tmp" > "$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; fail "cpack -G DEB failed"; }
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$tmp")"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
for program in vemo vemo-engine; do
  [ -x "$root/usr/games/$program" ] || fail "$program is not in /usr/games"
done
[ ! -e "$root/usr/bin" ] || fail "the package still has /usr/bin: $(ls "$root/usr/bin")"
[ "$("$root/usr/games/vemo" --version | head -n 1)" = "vemo $version" ] || fail "the packaged vemo does not say its version"
[ -f "$root/usr/share/man/man6/vemo.6" ] || fail "no manual page in section 6"

desktop="$root/usr/share/applications/vemo.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx 'Terminal=true' "$desktop" || fail "the desktop entry does not start a terminal"
grep -qx 'Categories=Game;BoardGame;' "$desktop" || fail "the desktop entry's categories are not Game;BoardGame;"
grep -qx 'Exec=vemo' "$desktop" || fail "the desktop entry does not run vemo"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no AppStream metadata"
appstreamcli validate --no-net "${metainfo[0]}" > "$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log"; fail "the AppStream metadata is not valid"; }
grep -qF '<launchable type="desktop-id">vemo.desktop</launchable>' "${metainfo[0]}" || fail "the metadata does not launch vemo.desktop"

info="$(dpkg-deb -I "$deb")"
depends="$(sed -n 's/^ Depends: //p' <<< "$info")"
grep -q 'libncursesw6' <<< "$depends" || fail "no dependency on ncursesw: '$depends'"
if ldd "$bin/vemo" | grep -q libasound; then
  grep -q 'libasound2' <<< "$depends" || fail "no dependency on ALSA: '$depends'"
fi
grep -qx ' Section: games' <<< "$info" || fail "not in the section games"
echo "package: $(basename "$deb"), Depends: $depends"
echo "ok"
