#!/usr/bin/env bash
# Every test: the native DSP tests under the sanitizers, then the Windows tests under Wine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

"$CORVANE_ROOT/scripts/setup.sh"
ctest --test-dir "$CORVANE_BUILD/native" --output-on-failure -j"$(nproc)"
# The Wine tests share one warm server whose desktop lives on their display. The set-up's
# registrations ran on a server of their own without one: let it end first (it is not
# persistent; a server kept by other runs ends once they are done and it has idled).
wineserver -w
export CORVANE_ROOT CORVANE_BUILD
"$CORVANE_ROOT/scripts/with-display.sh" bash -c '
    source "$CORVANE_ROOT/scripts/wine-server.sh"
    start_wine_server
    exec ctest --test-dir "$CORVANE_BUILD/win" --output-on-failure --timeout 300'
