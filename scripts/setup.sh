#!/usr/bin/env bash
# Brings a fresh machine to a state where the plug-ins run: installs missing packages, builds
# both configurations, creates the private Wine prefix once and registers the built plug-ins.
# Every step leaves a stamp and is skipped while its stamp is current, so a call with nothing
# changed costs a few file checks. Parallel callers share one lock: set-up runs in one of them at
# a time, and never while a run (which holds the lock shared, see run_under_setup_lock) reads the
# registry.
#   setup.sh                 everything (CORVANE_WIN_ONLY=1: the Windows build only)
#   setup.sh --register-only the prefix and the registrations
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
source "$CORVANE_ROOT/scripts/setup-steps.sh"

if [ "${1:-}" = --register-only ]; then
    steps=(prefix register)
else
    steps=(packages win)
    [ "${CORVANE_WIN_ONLY:-0}" != 1 ] && steps+=(native)
    steps+=(prefix register)
fi
setup_exclusive "${steps[@]}"
