#!/usr/bin/env bash
# Every test: the native DSP tests under the sanitizers, then the Windows tests under Wine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
source "$CORVANE_ROOT/scripts/session.sh"

"$CORVANE_ROOT/scripts/setup.sh"
ctest --test-dir "$CORVANE_BUILD/native" --output-on-failure -j"$(nproc)"
# The Wine tests run in the prefix's session, on its display; this shell holds the session for
# them, so that nothing a test leaves behind keeps it up afterwards.
session_begin
status=0
DISPLAY=$CORVANE_DISPLAY ctest --test-dir "$CORVANE_BUILD/win" --output-on-failure --timeout 300 \
    7>&- || status=$?
session_end
exit "$status"
