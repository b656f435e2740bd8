#!/usr/bin/env bash
# The host as users run it, through the ./corvane wrapper: refusals that protect files, empty
# and missing arguments, parallel runs, a screenshot while a run streams, pipes that close, and
# output in the input's format.
# Usage: host_use_test.sh
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/cli_checks.sh"
wrapper="$here/../../corvane"
work=$(mktemp -d)
small=""
cleanup() {
    [ -n "$small" ] && umount "$small" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

corvane() { timeout 120 "$wrapper" "$@"; }

# A WAV file of `seconds` of full-scale stereo noise; `tag` 1 (16-bit PCM) or 65534 (extensible, mask 3).
make_wav() {
    python3 - "$@" <<'PY'
import random, struct, sys
path, seconds, tag = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
rate, channels, bits = 44100, 2, 16
frames = int(rate * seconds)
data = random.Random(7).randbytes(frames * channels * 2)
align = channels * bits // 8
fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * align, align, bits)
if tag == 0xFFFE:
    sub_pcm = bytes.fromhex("0100000000001000800000aa00389b71")
    fmt += struct.pack("<HHI", 22, bits, 3) + sub_pcm
body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
open(path, "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
PY
}
format_tag() { od -An -tu2 -j20 -N2 "$1" | tr -d ' '; }

make_wav in.wav 2 1
cp in.wav in.orig

untouched() { cmp -s in.wav in.orig; }
refuses_keeping_input() { refuses "$@" && untouched; }
check "--save onto the input" refuses_keeping_input "input" process broadener in.wav out.wav --save in.wav
check "--save onto the input, spelt absolute" refuses_keeping_input "input" \
    process broadener in.wav out.wav --save "$work/in.wav"
check "--save onto the input, in another case" refuses_keeping_input "input" \
    process broadener in.wav out.wav --save IN.WAV
check "--save onto the output" refuses "output" process broadener in.wav out.wav --save ./out.wav
check "output onto the input" refuses_keeping_input "input" process broadener in.wav ../"$(basename "$work")"/in.wav
check "an empty input path" refuses "empty" process broadener "" out.wav
check "an empty output path" refuses "empty" process broadener in.wav ""
for option in --preset --load --save; do
    check "an empty $option" refuses "$option" process broadener in.wav out.wav "$option" ""
done
check "a plug-in path that does not exist" refuses "/x/notch.dll" process /x/notch.dll in.wav out.wav
check "a missing output folder" refuses "no/such/folder" process broadener in.wav no/such/folder/out.wav
# A sparse input whose data chunk fills a RIFF file's 32-bit size: refused before any processing.
python3 -c '
import struct
fmt = struct.pack("<HHIIHH", 1, 2, 44100, 176400, 4, 16)
size = 0xFFFFFFF0
head = b"RIFF" + struct.pack("<I", 0xFFFFFFFF) + b"WAVE" + b"fmt " + struct.pack("<I", 16) + fmt
head += b"data" + struct.pack("<I", size)
f = open("huge.wav", "wb"); f.write(head); f.truncate(len(head) + size)'
check "an output too large for a RIFF file" refuses "4 GiB" process broadener huge.wav out.wav
rm -f huge.wav
if mkdir small && mount -t tmpfs -o size=64k tmpfs small 2>/dev/null; then
    small="$work/small"
    full_disk() { refuses "disk is full" process broadener in.wav small/out.wav && [ -z "$(ls small)" ]; }
    check "a full disk" full_disk
fi

extensible() {
    make_wav ext.wav 0.5 65534
    corvane process broadener ext.wav ext-out.wav 2>/dev/null && [ "$(format_tag ext-out.wav)" = 65534 ] &&
        corvane process broadener in.wav plain-out.wav 2>/dev/null && [ "$(format_tag plain-out.wav)" = 1 ]
}
check "extensible in, extensible out; canonical in, canonical out" extensible

parallel_runs() {
    corvane process rumblecut in.wav single.wav --preset 1 2>/dev/null || return 1
    local pids=() i status=0
    for i in $(seq 8); do
        corvane process rumblecut in.wav "p$i.wav" --preset 1 >/dev/null 2>"p$i.log" &
        pids+=($!)
    done
    for i in "${pids[@]}"; do wait "$i" || status=1; done
    for i in $(seq 8); do
        cmp -s single.wav "p$i.wav" || { echo "run $i: $(cat "p$i.log")" >&2; status=1; }
    done
    return $status
}
check "eight parallel runs all succeed with the same output" parallel_runs

screenshot_during_run() {
    make_wav long.wav 900 1
    corvane process widener long.wav long-out.wav >/dev/null 2>long.log &
    local run=$!
    sleep 1
    kill -0 "$run" 2>/dev/null || { echo "the run ended before the screenshot" >&2; return 1; }
    corvane page broadener --screenshot shot.png >/dev/null 2>&1 || return 1
    wait "$run" || { cat long.log >&2; return 1; }
    [ -s shot.png ] && [ -s long-out.wav ] && ! compgen -G 'long-out.wav.partial-*' >/dev/null
}
check "a screenshot taken while a run streams leaves the run intact" screenshot_during_run

pipes_close() {
    local names
    names=$(timeout 20 "$wrapper" presets broadener) && grep -q "\[FP\]" <<<"$names" &&
        timeout 20 "$wrapper" list | cat >/dev/null
}
check "output captured through pipes returns when the host exits" pipes_close

finish
