#!/usr/bin/env bash
# Runs one Windows test executable under Wine in the private prefix, bounded in time.
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
exec timeout 240 wine "$@" --gtest_color=no
