#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian source package (debian/): dpkg-buildpackage -us -uc builds the
# source and binary packages in a clean copy of the tree (its tracked files
# as they are now, nothing of a build), without the tests (nocheck: the suite
# runs here already). Then:
# - lintian -EvIL +pedantic on the .changes (the source and the binaries)
#   prints no tag: the known ones are overridden with their reasons;
# - the package holds exactly what cmake --install puts under /usr, plus the
#   copyright file and the changelog, with the manual page compressed: the
#   game in /usr/games, no vemo-engine, the hardened program;
# - the desktop entry and AppStream metadata are valid, the launcher starts
#   the packaged game, the icons have their sizes, the autopkgtest's seeded
#   game plays on the packaged program.
# Skipped (77) where the Debian tools are missing and in a sanitizer build.
set -euo pipefail
bin="$(cd "${VEMO_BINARY_DIR:?}" && pwd)"
src="$(cd "${VEMO_SOURCE_DIR:?}" && pwd)"
tmp="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$tmp"' EXIT  # KEEP=1: the folder stays, for a look
fail() { echo "FAIL: $*" >&2; exit 1; }
# The sanitizers' builds run the suite once more; one package test is enough.
if grep -qx 'VEMO_SANITIZE:BOOL=ON' "$bin/CMakeCache.txt"; then
  echo "skipped: no package from a sanitizer build" >&2
  exit 77
fi
for tool in git dpkg-buildpackage dh dpkg-deb lintian desktop-file-validate appstreamcli; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed (scripts/deps.sh)" >&2; exit 77; }
done
git -C "$src" rev-parse --is-inside-work-tree > /dev/null 2>&1 || { echo "skipped: not a git work tree" >&2; exit 77; }

# --- a clean copy: the tracked files and the new ones, as they are now ---------
version="$(sed -n 's/^project(vemo VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")"
copy="$tmp/vemo-$version"
mkdir "$copy"
(cd "$src" && git ls-files -z --cached --others --exclude-standard | grep -zv '^node_modules' |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -C "$copy" -xf -
[ "$(dpkg-parsechangelog -l "$copy/debian/changelog" -S Version)" = "$version" ] ||
  fail "debian/changelog's version is not the project's $version"

# What a work tree holds beside the source stays out of the source package.
mkdir -p "$copy/build/ci" "$copy/node_modules/x"
touch "$copy/build/ci/CMakeCache.txt" "$copy/node_modules/x/index.js"

jobs="$(( $(nproc) < 8 ? $(nproc) : 8 ))"
(cd "$copy" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc -Pnocheck) \
  > "$tmp/build.log" 2>&1 || { tail -40 "$tmp/build.log"; fail "dpkg-buildpackage failed"; }
arch="$(dpkg --print-architecture)"
changes="$tmp/vemo_${version}_$arch.changes"
deb="$tmp/vemo_${version}_$arch.deb"
[ -f "$changes" ] && [ -f "$deb" ] && [ -f "$tmp/vemo_$version.dsc" ] && [ -f "$tmp/vemo_$version.tar.xz" ] ||
  fail "not the source and binary packages: $(ls "$tmp")"

strays="$(tar -tJf "$tmp/vemo_$version.tar.xz" | grep -E '^[^/]+/(build|node_modules|obj-[^/]*)/' || true)"
[ -z "$strays" ] || fail "the source package holds what is no source: $strays"

# --- lintian, as a Debian maintainer runs it before an upload -------------------
status=0
lintian --allow-root --fail-on error,warning,info,pedantic -EvIL +pedantic "$changes" > "$tmp/lintian.log" 2>&1 ||
  status=$?
tags="$(grep -E '^[EWIPXCO]: ' "$tmp/lintian.log" || true)"
[ "$status" -eq 0 ] && [ -z "$tags" ] || fail "lintian (status $status) reports:
$(cat "$tmp/lintian.log")"

# --- the files: cmake --install's, and debhelper's few -----------------------------
root="$tmp/root"
dpkg-deb -x "$deb" "$root"
DESTDIR="$tmp/installed" cmake --install "$copy/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)" > /dev/null
installed="$(cd "$tmp/installed" && find . -type f -o -type l | sed 's/\.6$/.6.gz/' | sort)"
packaged="$(cd "$root" && find . -type f -o -type l | sort)"
added="./usr/share/doc/vemo/changelog.gz
./usr/share/doc/vemo/copyright
./usr/share/lintian/overrides/vemo"
[ "$packaged" = "$(sort <<< "$installed"$'\n'"$added")" ] || fail "the package's files are not cmake --install's and debhelper's:
$(diff <(sort <<< "$installed"$'\n'"$added") <(echo "$packaged") || true)"
[ -x "$root/usr/games/vemo" ] || fail "vemo is not in /usr/games"
[ -z "$(find "$root" -name 'vemo-engine*')" ] || fail "vemo-engine is in the package"
[ "$("$root/usr/games/vemo" --version | head -n 1)" = "vemo $version" ] || fail "the packaged vemo does not say its version"
# (each tool's output taken whole: grep -q would cut its pipe short)
program="$root/usr/games/vemo"
sections="$(objdump -h "$program")" dynamic="$(readelf -d "$program")"
headers="$(readelf -lW "$program")" symbols="$(nm -D "$program")"
grep -qw '\.comment' <<< "$sections" && fail "vemo has a .comment section"
grep -qE 'BIND_NOW|FLAGS.*NOW' <<< "$dynamic" || fail "vemo is not linked with -z now"
grep -q GNU_RELRO <<< "$headers" || fail "vemo has no read-only relocations"
grep -q '__stack_chk_fail' <<< "$symbols" || fail "vemo has no stack protector"
grep -q '_chk@' <<< "$symbols" || fail "vemo uses no fortified functions"
zcat "$root/usr/share/man/man6/vemo.6.gz" | grep -q '^\.TH VEMO 6' || fail "the compressed manual is not the page vemo(6)"
head -n 1 "$root/usr/share/doc/vemo/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable (DEP-5)"
zcat "$root/usr/share/doc/vemo/changelog.gz" > "$tmp/changelog"
[ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$version" ] || fail "the changelog's version is not $version"

# --- the icon, the desktop entry, the launcher, the metadata -------------------------
icons="$root/usr/share/icons/hicolor"
grep -q '<svg' "$icons/scalable/apps/vemo.svg" || fail "no scalable icon"
for size in 48 256; do
  png="$icons/${size}x${size}/apps/vemo.png"
  # the PNG's header: the signature, then the width and height of IHDR
  read -r w h <<< "$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')"
  [ "$w:$h" = "$size:$size" ] || fail "the ${size}x${size} icon is $w x $h"
done
desktop="$root/usr/share/applications/vemo.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
for wanted in 'Exec=/usr/libexec/vemo/vemo-desktop' 'Terminal=false' 'Icon=vemo' 'Categories=Game;BoardGame;'; do
  grep -qx "$wanted" "$desktop" || fail "the desktop entry lacks '$wanted'"
done
# In a terminal the launcher starts the packaged game; a terminal smaller
# than 40 x 28 is first asked to grow to 80 x 28 (CSI 8 ; 28 ; 80 t).
launcher="$root/usr/libexec/vemo/vemo-desktop"
grow="$(printf '\e[8;28;80t')"
for size in "24 80 $grow" "27 100 $grow" "30 39 $grow" "28 40" "30 100"; do
  read -r rows cols asked <<< "$size"
  got="$(script -qec "stty rows $rows cols $cols; env -i HOME='$tmp/home' TERM=dumb PATH='$PATH' '$launcher' --version" \
         /dev/null < /dev/null | tr -d '\r' | head -n 1)"
  [ "$got" = "${asked:-}vemo $version" ] || fail "the launcher in $cols x $rows: '$(cat -v <<< "$got")'"
done
[ -d "$tmp/home/.local/share/vemo" ] || fail "the launcher made no folder for the records"
# The autopkgtest's seeded game, on the packaged program.
if command -v tmux > /dev/null; then
  VEMO="$root/usr/games/vemo" bash "$copy/debian/tests/seeded-game" > "$tmp/seeded.log" 2>&1 ||
    { cat "$tmp/seeded.log"; fail "the autopkgtest fails on the packaged game"; }
fi
metainfo="$root/usr/share/metainfo/io.github.vemo.Vemo.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" > "$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log"; fail "the AppStream metadata is not valid"; }

depends="$(dpkg-deb -f "$deb" Depends)"
grep -q 'libncursesw6' <<< "$depends" || fail "no dependency on ncursesw: '$depends'"
if ldd "$bin/vemo" | grep -q libasound; then
  grep -q 'libasound2' <<< "$depends" || fail "no dependency on ALSA: '$depends'"
fi
for package in "$tmp"/*.deb; do
  echo "$(basename "$package"): Installed-Size $(dpkg-deb -f "$package" Installed-Size) KiB"
done
echo "lintian -EvIL +pedantic: no tag${tags:-}"
echo "ok"
