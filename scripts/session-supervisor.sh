#!/usr/bin/env bash
# Starts the prefix's Wine session (see session.sh), holds it up while it is used and ends all
# of it once no run has used it for $CORVANE_SESSION_IDLE seconds, or as soon as a part of it
# has gone. Started detached by session_begin; writes the display number to $session/display
# once the session is ready.
set -u
# Descriptors inherited from whoever started the session (a caller's pipes, its locks) stay
# behind: the processes started here live on long after that caller.
for fd in /proc/$$/fd/*; do
    fd=${fd##*/}
    [ "$fd" -gt 2 ] && [ "$fd" -lt 255 ] && eval "exec $fd>&-"
done
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
source "$CORVANE_ROOT/scripts/session.sh"
session=$CORVANE_SESSION

xvfb_pid=""
keeper_pid=""
server_pid=""
end_session() {
    rm -f "$session/display"
    # Every process of the prefix: no run holds the session now, or its parts are gone already.
    wineserver -k >/dev/null 2>&1
    local pid
    for pid in "$keeper_pid" "$server_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
    done
    wait
    rm -f "$session/supervisor.pid"
}
trap 'end_session; exit 0' TERM INT HUP

# A server left by a supervisor that was killed would keep this one's from starting.
wineserver -k >/dev/null 2>&1

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/display.next" >/dev/null 2>&1 &
xvfb_pid=$!
while [ ! -s "$session/display.next" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$session/display.next" ]; then
    echo "Xvfb does not start" >&2
    end_session
    exit 1
fi
export DISPLAY=":$(head -n1 "$session/display.next")"

# Persistent until the supervisor ends it; returns once clients can connect.
if ! wineserver -p </dev/null >/dev/null 2>&1; then
    echo "the wineserver does not start" >&2
    end_session
    exit 1
fi
wineserver -w </dev/null >/dev/null 2>&1 &
server_pid=$! # ends with the server
# The keeper: a console waiting for input that never comes (the supervisor holds the FIFO's
# other end). While it lives, the desktop process it started, with this output, stays too.
rm -f "$session/keeper.fifo"
mkfifo "$session/keeper.fifo"
exec 4<>"$session/keeper.fifo"
wine cmd /q /k <&4 >/dev/null 2>&1 4<&- &
keeper_pid=$!
# Returns once the services and the desktop answer.
wine cmd /c exit </dev/null >/dev/null 2>&1
mv "$session/display.next" "$session/display"

exec 7>>"$session/use.lock"
while sleep 1; do
    kill -0 "$xvfb_pid" 2>/dev/null && kill -0 "$server_pid" 2>/dev/null &&
        kill -0 "$keeper_pid" 2>/dev/null || break
    idle=$(($(date +%s) - $(stat -c %Y "$session/last-use" 2>/dev/null || echo 0)))
    # Holding the lock exclusively from here on keeps every new run waiting until the end.
    [ "$idle" -ge "$CORVANE_SESSION_IDLE" ] && flock -x -n 7 && break
done
end_session
