# Sourced by the file-fault tests: a folder whose disk can be made full.
#   make_small_disk DIR   # DIR on a tmpfs of 512 KiB where mounting is allowed
#   fill_disk DIR         # no room left on it (a filler file)
#   free_disk DIR         # room again
#   on_full_disk CMD...   # runs CMD; where no tmpfs could be mounted, every
#                         # write past 0 bytes fails instead (file size limit)
# FULL_DISK_KIND tells which of the two is in use ("tmpfs" or "size limit").
source "$(dirname "${BASH_SOURCE[0]}")/exit_trap.sh"

FULL_DISK_KIND=""

make_small_disk() {
    local dir="$1"
    mkdir -p "$dir"
    if mount -t tmpfs -o size=512k tmpfs "$dir" 2>/dev/null; then
        FULL_DISK_KIND="tmpfs"
        chain_exit_trap "cd /; umount -l '$dir' 2>/dev/null || true"
    else
        FULL_DISK_KIND="size limit"
    fi
}

fill_disk() {
    [ "$FULL_DISK_KIND" = "tmpfs" ] || return 0
    cat /dev/zero >"$1/.filler" 2>/dev/null || true
}

free_disk() { rm -f "$1/.filler"; }

on_full_disk() {
    if [ "$FULL_DISK_KIND" = "tmpfs" ]; then
        "$@"
    else
        (trap '' XFSZ; ulimit -f 0; exec "$@")
    fi
}
