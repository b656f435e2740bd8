# The prefix's wineserver, shared by every run; sourced after env.sh.

# Seconds a server waits for the next client after the last one has gone.
CORVANE_SERVER_IDLE=${CORVANE_SERVER_IDLE:-60}

# Starts the prefix's server unless one runs, with its own output, so that neither it nor the
# services it starts hold the caller's pipes open after a run. The services are started here
# too, for the same reason: a run's own process would otherwise start them with its output.
start_wine_server() {
    if wineserver -p"$CORVANE_SERVER_IDLE" </dev/null >/dev/null 2>&1 8>&-; then
        wine cmd /c exit </dev/null >/dev/null 2>&1 8>&- || true
    fi
}
