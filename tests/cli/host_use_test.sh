#!/usr/bin/env bash
# The host as users run it, through the ./corvane wrapper: refusals that protect files, empty
# and missing arguments, and output in the input's format.
# Usage: host_use_test.sh
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/cli_checks.sh"
enter_scratch_folder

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
    scratch_mounts+=("$work/small")
    full_disk() { refuses "disk is full" process broadener in.wav small/out.wav && [ -z "$(ls small)" ]; }
    check "a full disk" full_disk
fi

extensible() {
    make_wav ext.wav 0.5 65534
    corvane process broadener ext.wav ext-out.wav 2>/dev/null && [ "$(format_tag ext-out.wav)" = 65534 ] &&
        corvane process broadener in.wav plain-out.wav 2>/dev/null && [ "$(format_tag plain-out.wav)" = 1 ]
}
check "extensible in, extensible out; canonical in, canonical out" extensible

finish
