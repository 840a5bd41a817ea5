#!/usr/bin/env bash
# The viewer in a real window under Xvfb on a machine without sound: the
# status screen types its text with the speaker's click, yet the viewer
# starts no audio (strace sees no sound library or device opened) and prints
# nothing (no "ALSA lib ... cannot find card" lines).
# Arguments: QUINDAR SCRIPT_TOOL SOURCE_DIR
set -euo pipefail
quindar_real="$(realpath "$1")"
tool="$(realpath "$2")"
root="$(realpath "$3")"
source "$root/tests/lib/xvfb.sh"
source "$root/quindar/tests/window_lib.sh"

# A machine without sound: no ALSA device, no sound server, no driver named.
[ ! -e /dev/snd ] || { echo "SKIP: this machine has sound devices (/dev/snd)"; exit 0; }
unset SDL_AUDIODRIVER PULSE_SERVER
export XDG_RUNTIME_DIR="$(mktemp -d)"

start_window_test
chain_exit_trap "rm -rf '$XDG_RUNTIME_DIR'"
# The viewer runs under strace, which records every file it opens.
quindar="$work/quindar"
cat >"$quindar" <<SCRIPT
#!/usr/bin/env bash
exec strace -f -qq -e trace=openat,open -o "$work/trace" "$quindar_real" "\$@"
SCRIPT
chmod +x "$quindar"

cat >"$work/status.txt" <<'SCRIPT'
# Status (main menu), the typed screen, closed; Quit.
click 40 215
shot status
click 600 470
click 40 365
SCRIPT
mkdir -p "$work/data" "$work/headless"
(cd "$work/data" && "$tool" fixture)
cp "$work/data"/* "$work/headless/"
run_in_window "$work/data" "$work/status.txt" "$work/headless"

[ -s "$work/trace" ] || fail "strace recorded nothing"
grep -q 'libSDL2' "$work/trace" || fail "the trace shows no SDL: $(head -3 "$work/trace")"
# (SDL is linked with the sound libraries; they are loaded, not started.)
if grep -E '/usr/share/alsa/|/dev/snd|/etc/pulse/|pulse/client\.conf|pipewire' "$work/trace" \
    >"$work/sound"; then
    fail "the viewer started audio: $(head -3 "$work/sound")"
fi
if [ -s "$work/status.err" ]; then
    fail "the viewer printed: $(head -5 "$work/status.err")"
fi
echo "PASS"
