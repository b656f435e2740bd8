#!/usr/bin/env bash
# Runs a command with a private Xvfb display (unless CORVANE_PRIVATE_DISPLAY=0 and one is set).
# Only what this script starts is stopped, by its process id: a wineserver that other runs of
# the prefix use is left alone.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

xvfb_pid=""
cleanup() {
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
"$@"
