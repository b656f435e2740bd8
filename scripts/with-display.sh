#!/usr/bin/env bash
# Runs a command with a private Xvfb display and a warm wineserver, both started here and
# stopped by their own process ids, whatever the command's outcome.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

xvfb_pid=""
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ] || [ "${CORVANE_PRIVATE_DISPLAY:-1}" = 1 ]; then
    display_file=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$display_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$display_file")"
    rm -f "$display_file"
fi
# A session started without this display (by registration, say) would keep it from the
# command's windows: end it and start one here.
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
wineserver -p >/dev/null 2>&1
"$@"
