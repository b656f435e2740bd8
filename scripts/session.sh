# The prefix's Wine session, shared by every run and test: a private X display, the wineserver
# with its services and desktop, and a keeper process that holds the desktop open. All of it is
# started by scripts/session-supervisor.sh with its own output, so that nothing that outlives a
# call holds the caller's pipes, and lives until no run has used it for $CORVANE_SESSION_IDLE
# seconds. Sourced after env.sh.
#
# A run holds the session's use lock shared (descriptor 7) from session_begin to session_end.
# The supervisor ends the session only while it holds that lock exclusively, so no run ever
# meets a server, a display or a desktop that is going away.

CORVANE_SESSION=$CORVANE_BUILD/session
export CORVANE_SESSION_IDLE=${CORVANE_SESSION_IDLE:-60}

session_alive() {
    local pid
    pid=$(cat "$CORVANE_SESSION/supervisor.pid" 2>/dev/null) && [ -s "$CORVANE_SESSION/display" ] &&
        kill -0 "$pid" 2>/dev/null
}

# Starts the supervisor and waits until its session is up; says why when it does not come up.
session_start() {
    rm -f "$CORVANE_SESSION/display"
    : >"$CORVANE_SESSION/supervisor.log"
    # Its own session, so that a Ctrl-C in the caller's terminal leaves the shared processes alone.
    setsid "$CORVANE_ROOT/scripts/session-supervisor.sh" </dev/null >/dev/null \
        2>>"$CORVANE_SESSION/supervisor.log" 6>&- 7>&- 8>&- &
    local pid=$!
    echo "$pid" >"$CORVANE_SESSION/supervisor.pid"
    # Bounded (5 minutes) for a session that hangs while it starts.
    local tries
    for ((tries = 0; tries < 6000; tries++)); do
        [ -s "$CORVANE_SESSION/display" ] && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "corvane: the Wine session does not start: $(tail -n1 "$CORVANE_SESSION/supervisor.log")" >&2
    return 1
}

# Joins the session, starting it when none runs; sets CORVANE_DISPLAY to its display.
session_begin() {
    mkdir -p "$CORVANE_SESSION"
    exec 7>>"$CORVANE_SESSION/use.lock"
    flock -s 7
    touch "$CORVANE_SESSION/last-use"
    if ! session_alive; then
        (
            flock -x 6
            session_alive || session_start
        ) 6>>"$CORVANE_SESSION/start.lock" || return 1
    fi
    CORVANE_DISPLAY=:$(cat "$CORVANE_SESSION/display")
}

session_end() {
    touch "$CORVANE_SESSION/last-use"
    exec 7>&-
}
