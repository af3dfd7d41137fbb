#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cpack -G DEB: the Debian package vemo_<version>-<release>_<arch>.deb, checked
# by lintian (no error, no warning, and no other tag: the known ones are
# overridden in the package with their reasons) and unpacked into a scratch
# folder: the game in /usr/games (the installed vemo runs), vemo-engine in
# /usr/libexec/vemo, the compressed manual in section 6, the copyright file
# (machine-readable), the changelog, the icon, a valid desktop entry whose
# launcher starts the game in the player's folder for records, AppStream
# metadata, and the dependencies on ncursesw and ALSA declared.
set -euo pipefail
bin="$(cd "${VEMO_BINARY_DIR:?}" && pwd)"
src="${VEMO_SOURCE_DIR:?}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# A package is made from an optimised build; the sanitizers' builds are not
# hardened (they bring their own checks), so there is nothing to check.
if grep -qx 'VEMO_SANITIZE:BOOL=ON' "$bin/CMakeCache.txt"; then
  echo "skipped: no package from a sanitizer build" >&2
  exit 77
fi
for tool in cpack dpkg-deb desktop-file-validate appstreamcli lintian dpkg-parsechangelog; do
  command -v "$tool" > /dev/null || fail "$tool is needed (scripts/deps.sh installs it)"
done

version="$(sed -n 's/^project(vemo VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")"
(cd "$bin" && cpack -G DEB -B "$tmp" > "$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$tmp"/vemo_"$version"-*_"$(dpkg --print-architecture)".deb)
[ -f "${debs[0]}" ] && [ ${#debs[@]} -eq 1 ] || fail "not one vemo_$version-*.deb: $(ls "$tmp")"
deb="${debs[0]}"

# --- lintian, as a Debian maintainer runs it before an upload ------------------
status=0
lintian --allow-root --fail-on error,warning -EvIL +pedantic "$deb" > "$tmp/lintian.log" 2>&1 || status=$?
tags="$(grep -E '^[EWIPXCO]: ' "$tmp/lintian.log" || true)"
[ "$status" -eq 0 ] && [ -z "$tags" ] || fail "lintian (status $status) reports:
$(cat "$tmp/lintian.log")"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
[ -x "$root/usr/games/vemo" ] || fail "vemo is not in /usr/games"
[ -x "$root/usr/libexec/vemo/vemo-engine" ] || fail "vemo-engine is not in /usr/libexec/vemo"
[ ! -e "$root/usr/bin" ] || fail "the package still has /usr/bin: $(ls "$root/usr/bin")"
[ ! -e "$root/usr/games/vemo-engine" ] || fail "vemo-engine is still in /usr/games"
[ "$("$root/usr/games/vemo" --version | head -n 1)" = "vemo $version" ] || fail "the packaged vemo does not say its version"
# (each tool's output taken whole: grep -q would cut its pipe short)
for program in usr/games/vemo usr/libexec/vemo/vemo-engine; do
  sections="$(objdump -h "$root/$program")" dynamic="$(readelf -d "$root/$program")"
  headers="$(readelf -lW "$root/$program")" symbols="$(nm -D "$root/$program")"
  grep -qw '\.comment' <<< "$sections" && fail "$program has a .comment section"
  grep -qE 'BIND_NOW|FLAGS.*NOW' <<< "$dynamic" || fail "$program is not linked with -z now"
  grep -q GNU_RELRO <<< "$headers" || fail "$program has no read-only relocations"
  grep -q '__stack_chk_fail' <<< "$symbols" || fail "$program has no stack protector"
  grep -q '_chk@' <<< "$symbols" || fail "$program uses no fortified functions"
done

# --- the manual, compressed --------------------------------------------------
page="$root/usr/share/man/man6/vemo.6.gz"
[ -f "$page" ] || fail "no compressed manual page in section 6: $(ls "$root/usr/share/man/man6")"
manual="$(zcat "$page")" || fail "the manual page is not a valid gzip file"
grep -q '^\.TH VEMO 6' <<< "$manual" || fail "the compressed manual is not the page vemo(6)"
grep -qF 'XDG_DATA_HOME' <<< "$manual" || fail "the manual does not say where the desktop entry keeps the records"

# --- the copyright file and the changelog ------------------------------------------
doc="$root/usr/share/doc/vemo"
copyright="$doc/copyright"
[ -f "$copyright" ] || fail "no copyright file"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable (DEP-5)"
for wanted in 'Files: *' 'License: GPL-3+' '/usr/share/common-licenses/GPL-3' 'License: CC-BY-SA-4.0' \
              'Copyright: 2015-2016 VileR' 'Attribution-ShareAlike 4.0 International'; do
  grep -qF -- "$wanted" "$copyright" || fail "the copyright file lacks '$wanted'"
done
[ -f "$doc/changelog.Debian.gz" ] || fail "no changelog.Debian.gz: $(ls "$doc")"
zcat "$doc/changelog.Debian.gz" > "$tmp/changelog"
package_version="$(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$package_version" ] ||
  fail "the changelog's version is not the package's $package_version"

# --- the icon ------------------------------------------------------------------------
icons="$root/usr/share/icons/hicolor"
grep -q '<svg' "$icons/scalable/apps/vemo.svg" || fail "no scalable icon"
for size in 48 256; do
  png="$icons/${size}x${size}/apps/vemo.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # the PNG's header: the signature, then the width and height of IHDR
  read -r w h <<< "$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')"
  [ "$w:$h" = "$size:$size" ] || fail "the ${size}x${size} icon is $w x $h"
done

# --- the desktop entry and its launcher ------------------------------------------------------
desktop="$root/usr/share/applications/vemo.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx 'Terminal=true' "$desktop" || fail "the desktop entry does not start a terminal"
grep -qx 'Categories=Game;BoardGame;' "$desktop" || fail "the desktop entry's categories are not Game;BoardGame;"
grep -qx 'Icon=vemo' "$desktop" || fail "the desktop entry names no icon vemo"
grep -qx 'Exec=/usr/libexec/vemo/vemo-desktop' "$desktop" || fail "the desktop entry does not run the launcher: $(grep Exec "$desktop")"
launcher="$root/usr/libexec/vemo/vemo-desktop"
[ -x "$launcher" ] || fail "the launcher is not in the package"
[ "$(env -i HOME="$tmp/home" "$launcher" --version | head -n 1)" = "vemo $version" ] ||
  fail "the launcher does not start the packaged game"
# Where it starts the game: a stand-in game that says its folder and arguments.
fake="$tmp/fake"
mkdir -p "$fake/libexec/vemo" "$fake/games"
cp "$launcher" "$fake/libexec/vemo/"
printf '#!/bin/sh\necho "$PWD|$*"\n' > "$fake/games/vemo"
chmod +x "$fake/games/vemo"
while IFS='|' read -r data wanted; do
  got="$(env -i HOME="$tmp/home" ${data:+XDG_DATA_HOME="$data"} "$fake/libexec/vemo/vemo-desktop" --mute)"
  [ "$got" = "$wanted|--mute" ] || fail "XDG_DATA_HOME='$data': the game started as '$got', wanted '$wanted|--mute'"
  [ -d "$wanted" ] || fail "the launcher did not make $wanted"
done << CASES
|$tmp/home/.local/share/vemo
$tmp/data|$tmp/data/vemo
relative/path|$tmp/home/.local/share/vemo
CASES

metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no AppStream metadata"
appstreamcli validate --no-net "${metainfo[0]}" > "$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log"; fail "the AppStream metadata is not valid"; }
grep -qF '<launchable type="desktop-id">vemo.desktop</launchable>' "${metainfo[0]}" || fail "the metadata does not launch vemo.desktop"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "${metainfo[0]}" || fail "the metadata names no licence"

info="$(dpkg-deb -I "$deb")"
depends="$(sed -n 's/^ Depends: //p' <<< "$info")"
grep -q 'libncursesw6' <<< "$depends" || fail "no dependency on ncursesw: '$depends'"
if ldd "$bin/vemo" | grep -q libasound; then
  grep -q 'libasound2' <<< "$depends" || fail "no dependency on ALSA: '$depends'"
fi
grep -qx ' Section: games' <<< "$info" || fail "not in the section games"
echo "package: $(basename "$deb"), Depends: $depends"
echo "ok"
