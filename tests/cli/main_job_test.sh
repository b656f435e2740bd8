#!/usr/bin/env bash
# The main job as a user runs it: corvane.exe under Wine with real files, presets and saved
# streams, and its error exits, which must name the problem and leave no output behind.
# Usage: main_job_test.sh CORVANE_EXE
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/env.sh"
source "$here/cli_checks.sh"
exe=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

corvane() { timeout 120 wine "$exe" "$@"; }

generated() { corvane process broadener >/dev/null 2>&1 && [ -s corvane-test-out.wav ]; }
lists_presets() { [ "$(corvane presets broadener | grep -c '\[FP\]')" -eq 4 ]; }
run() { corvane process broadener in.wav "$@" 2>/dev/null; }

check "process without files writes the generated signal's result" generated
cp corvane-test-out.wav in.wav
check "presets lists the presets" lists_presets
check "a preset by name" run by-name.wav --preset "[FP] Mono"
check "the same preset by index" run by-index.wav --preset 4
check "name and index give the same output" cmp -s by-name.wav by-index.wav
check "a different preset" run other.wav --preset 1
check "a different preset gives a different output" bash -c "! cmp -s other.wav by-index.wav"
check "save after a preset run" run saved-run.wav --preset 4 --save state.bin
check "load restores the preset" run loaded.wav --load state.bin
check "the loaded run equals the preset run" cmp -s loaded.wav by-index.wav

printf 'not a wav file at all' >junk.wav
head -c 30 in.wav >truncated.wav
python3 - <<'PY'
import struct
data = b"\x00\x00\x00" * 2 * 100
fmt = struct.pack("<HHIIHH", 1, 2, 44100, 44100 * 6, 6, 24)
riff = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
open("24bit.wav", "wb").write(b"RIFF" + struct.pack("<I", len(riff)) + riff)
PY
check "a missing input" refuses "missing.wav" process broadener missing.wav out.wav
check "a file that is not WAV" refuses "wav" process broadener junk.wav out.wav
check "a truncated file" refuses "wav" process broadener truncated.wav out.wav
check "a format the plug-in refuses" refuses "format\|connect" process broadener 24bit.wav out.wav
check "an unknown preset name" refuses "preset" process broadener in.wav out.wav --preset "No Such Preset"
check "a preset index out of range" refuses "preset" process broadener in.wav out.wav --preset 5
check "a foreign stream file" refuses "junk.wav\|stream\|load" process broadener in.wav out.wav --load junk.wav
check "an unknown plug-in" refuses "nosuchplugin" process nosuchplugin in.wav out.wav

finish
