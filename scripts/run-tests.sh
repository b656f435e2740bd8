#!/usr/bin/env bash
# Every test: the native DSP tests under the sanitizers, then the Windows tests under Wine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

"$CORVANE_ROOT/scripts/setup.sh"
ctest --test-dir "$CORVANE_BUILD/native" --output-on-failure -j"$(nproc)"
"$CORVANE_ROOT/scripts/with-display.sh" \
    ctest --test-dir "$CORVANE_BUILD/win" --output-on-failure --timeout 300
