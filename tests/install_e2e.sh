#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: exactly the three programs, their
# manual pages, the README, the font licences, the sample captures and the
# viewer's menu entry and icons land where they belong, the menu entry is
# valid and starts the viewer, the icons are pictures of their size, and the
# installed programs run a player's whole session on the installed samples
# without opening a single file of the source or build tree (strace watches
# every file they touch).
# Arguments: BUILD_DIR SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/lib/work_dir.sh"
build="$(realpath "$1")"
source_dir="$(realpath "$2")"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || fail "cmake --install failed: $(cat "$work/install.log")"

doc=share/doc/esterian-companion
{
    printf '%s\n' bin/lattor bin/harvex bin/quindar
    printf 'share/man/man1/%s.1.gz\n' lattor harvex quindar
    printf '%s\n' "$doc/README.md" "$doc/LICENSE-font8x8.txt" "$doc/LICENSE-small-font.txt"
    for capture in "$source_dir"/samples/*.cap; do echo "$doc/samples/$(basename "$capture")"; done
    echo share/applications/quindar.desktop
    printf 'share/icons/hicolor/%s/apps/quindar.png\n' 32x32 64x64 128x128
} | sort >"$work/expected"
(cd "$prefix" && find . -type f -printf '%P\n' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" >"$work/diff" || fail "installed tree differs: $(cat "$work/diff")"
for name in lattor harvex quindar; do
    [ -x "$prefix/bin/$name" ] || fail "bin/$name is not executable"
done
echo "ok: installed tree"

MANPATH="$prefix/share/man" man -w quindar >"$work/man_path" 2>&1 \
    || fail "man finds no quindar page under the prefix: $(cat "$work/man_path")"
echo "ok: man finds the installed pages"

entry="$prefix/share/applications/quindar.desktop"
desktop-file-validate "$entry" >"$work/validate" 2>&1 || fail "invalid menu entry: $(cat "$work/validate")"
for key in "Type=Application" "Name=Quindar" "Exec=quindar" "Icon=quindar" "Terminal=false"; do
    grep -qx "$key" "$entry" || fail "the menu entry lacks $key"
done
grep -q '^Categories=.*Game;' "$entry" || fail "the menu entry is in no Game category"
for size in 32 64 128; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quindar.png"
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${size}x${size}" ] ||
        fail "$icon is no ${size} x ${size} PNG: $(identify "$icon" 2>&1)"
    # Drawn, not blank: the map's frame, grid, planets and fleet.
    colours="$(identify -format '%k' "$icon")"
    [ "$colours" -ge 6 ] || fail "the ${size} x ${size} icon has only $colours colours"
done
echo "ok: the menu entry and the icons"

# A player's session with the installed programs and samples, no display.
mkdir "$work/game"
cd "$work/game"
samples="$prefix/$doc/samples"
# Runs an installed program under strace, adding the files it touched to
# the trace.
traced() {
    local name="$1"
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY strace -f -qq -e trace=%file -o "$work/trace.$name" \
        "$prefix/bin/$name" "$@" </dev/null >>"$work/session.log" 2>&1 \
        || fail "the installed $name failed: $(cat "$work/session.log")"
    cat "$work/trace.$name" >>"$work/trace"
}
traced lattor "$samples/galaxy45.cap"
traced harvex "$samples/session1.cap"
traced quindar --snapshot map.png --ships
[ "$(stat -c %s Planets.pos)" -eq 2025 ] || fail "no Planets.pos of 2025 bytes"
[ -s Planets.dat ] && [ -s Navi.Dat ] || fail "Harvex wrote no planets or fleets: $(ls)"
[ "$(identify -format '%wx%h' map.png)" = "640x480" ] || fail "no 640 x 480 map.png"
grep -qF "\"$samples/session1.cap\"" "$work/trace" || fail "strace saw no file opened"
for tree in "$source_dir" "$build"; do
    if grep -F "\"$tree/" "$work/trace" >"$work/touched"; then
        fail "the installed programs opened files of $tree: $(head -5 "$work/touched")"
    fi
done
echo "ok: the installed programs ran a session without the source or build tree"
