#!/usr/bin/env bash
# The Debian package that CPack builds from the install rules: its name,
# version, maintainer, description and library dependencies, and its
# contents (dpkg-deb -c): the three programs, their manual pages, the
# documentation, the viewer's menu entry and icons, under /usr; the
# programs in it run and the menu entry starts the packaged viewer.
# Arguments: BUILD_DIR VERSION
set -uo pipefail
source "$(dirname "$0")/lib/work_dir.sh"
build="$(realpath "$1")"
version="$2"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 \
    || fail "cpack failed: $(cat "$work/cpack.log")"
deb="$work/out/esterian-companion_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = esterian-companion ] || fail "package $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[[ "$(field Maintainer)" =~ ^[^@\<]+\ \<[^@]+@[^@]+\>$ ]] || fail "maintainer '$(field Maintainer)'"
description="$(field Description)"
[[ "$(head -n 1 <<<"$description")" == *"Esterian Conquest"* ]] || fail "description: $description"
[ "$(wc -l <<<"$description")" -gt 2 ] || fail "no long description: $description"
depends="$(field Depends)"
for library in libc6 libstdc++6 libsdl2-2.0-0 libpng16-16; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
echo "ok: control fields (Depends: $depends)"

dpkg-deb -c "$deb" | awk '{print $NF}' | sort >"$work/contents"
doc=./usr/share/doc/esterian-companion
for path in ./usr/bin/lattor ./usr/bin/harvex ./usr/bin/quindar \
    ./usr/share/man/man1/lattor.1.gz ./usr/share/man/man1/harvex.1.gz \
    ./usr/share/man/man1/quindar.1.gz "$doc/README.md" "$doc/samples/galaxy45.cap" \
    "$doc/samples/session1.cap" ./usr/share/applications/quindar.desktop \
    ./usr/share/icons/hicolor/{32x32,64x64,128x128}/apps/quindar.png; do
    grep -qx -- "$path" "$work/contents" || fail "$path is not in the package"
done
outside="$(grep -v '^\./usr/' "$work/contents" | grep -vx './')"
[ -z "$outside" ] || fail "files outside /usr: $outside"
echo "ok: contents"

dpkg-deb -x "$deb" "$work/root"
for name in lattor harvex quindar; do
    got="$("$work/root/usr/bin/$name" --version)" || fail "$name from the package does not run"
    [ "$got" = "$name $version" ] || fail "$name --version: $got"
    [[ "$(file "$work/root/usr/bin/$name")" == *", stripped"* ]] || fail "$name is not stripped"
done
grep -qx "Exec=quindar" "$work/root/usr/share/applications/quindar.desktop" ||
    fail "the packaged menu entry does not start quindar"
[ "$(identify -format '%wx%h' "$work/root/usr/share/icons/hicolor/64x64/apps/quindar.png")" = 64x64 ] ||
    fail "the packaged 64 x 64 icon is not 64 x 64"
echo "ok: the packaged programs run"
