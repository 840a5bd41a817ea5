#!/usr/bin/env bash
# Writes the seed corpus of the viewer target: the data files that the
# converters make of the sample captures, packed as the target reads its
# input (fuzz_entry.h), after the first and after the second session.
#   make_seeds.sh BIN_DIR   (the folder with lattor and harvex)
set -euo pipefail
bin="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
samples="$here/../../samples"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$here/corpus"

pack() {  # output file, then the present-bits mask
    python3 - "$1" "$2" <<'PY'
import sys, os, struct
out, mask = sys.argv[1], int(sys.argv[2])
names = ["Planets.pos", "Profilo.Dat", "Imperi.Dat", "Planets.dat", "Navi.Dat", "StarBase.Dat"]
data = bytearray([0])
for i, n in enumerate(names):
    if mask & (1 << i) and os.path.exists(n):
        b = open(n, "rb").read()
        data[0] |= 1 << i
        data += struct.pack("<H", len(b)) + b
data += bytes([9, 19, 19, 26, 3, 3])  # a few more cells to visit
open(out, "wb").write(data)
PY
}

cd "$work"
"$bin/lattor" "$samples/galaxy45.cap" </dev/null >/dev/null
"$bin/harvex" "$samples/session1.cap" </dev/null >/dev/null
pack "$here/corpus/session1_all" 63
pack "$here/corpus/session1_no_profile" 61
"$bin/harvex" "$samples/session2.cap" </dev/null >/dev/null
pack "$here/corpus/session2_all" 63
pack "$here/corpus/session2_planets_only" 9
