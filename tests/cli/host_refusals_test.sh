#!/usr/bin/env bash
# Through the ./corvane wrapper: what the host refuses, each refusal naming the path and the
# reason (files that are not regular, names Windows cannot hold, malformed chunks), what it
# processes with a warning (a data chunk cut short), and its options (each once, a preset index
# however written, presets and loads in the order given).
# Usage: host_refusals_test.sh
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/cli_checks.sh"
enter_scratch_folder

# A 16-bit stereo WAV file of noise from its chunks: `name`, then `id:size[:declared[:nopad]]`
# for each chunk (a fmt chunk's body is the format whatever its size says).
make_chunked_wav() {
    python3 - "$@" <<'PY'
import random, struct, sys
rng = random.Random(7)
fmt = struct.pack("<HHIIHH", 1, 2, 44100, 44100 * 4, 4, 16)
body = b"WAVE"
for spec in sys.argv[2:]:
    fields = spec.split(":")
    cid, size = fields[0].ljust(4).encode(), int(fields[1])
    declared = int(fields[2], 0) if len(fields) > 2 and fields[2] else size
    data = fmt if cid == b"fmt " else rng.randbytes(size)
    body += cid + struct.pack("<I", declared) + data
    if len(data) % 2 and not (len(fields) > 3 and fields[3] == "nopad"):
        body += b"\0"
open(sys.argv[1], "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
PY
}

make_chunked_wav in.wav fmt:16 data:176400
mkdir folder
mkfifo pipe

# The refusals table.
check "a folder as input" refuses "'folder' is a folder: an input must be a regular file" \
    process broadener folder out.wav
check "a folder as output" refuses "'folder' is a folder: an output must be a regular file" \
    process broadener in.wav folder
pipe_input() {
    timeout 60 sh -c 'cat in.wav >pipe' 2>/dev/null &
    local writer=$!
    refuses "'pipe' is a pipe: an input must be a regular file" process broadener pipe out.wav
    local refused=$?
    kill "$writer" 2>/dev/null
    wait "$writer"
    return $refused
}
check "a FIFO carrying a WAV file as input" pipe_input
pipe_output() {
    timeout 60 cat pipe >/dev/null &
    local reader=$!
    refuses "'pipe' is a pipe: an output must be a regular file" process broadener in.wav pipe || {
        kill "$reader"
        return 1
    }
    # The reader is given the end of the stream, not left waiting until its timeout.
    wait "$reader"
}
check "a FIFO as output, its reader released" pipe_output
check "a --save FIFO" refuses "'pipe' is a pipe: an output" process broadener in.wav out.wav --save pipe
check "a screenshot onto a folder" refuses "'folder' is a folder: an output" \
    page broadener --screenshot folder
check "a --load folder" refuses "'folder' is a folder: an input" process broadener in.wav out.wav --load folder
for c in '<' '>' '|' '?' '*' ':'; do
    cp in.wav "odd${c}name.wav"
    # [$c]: the character itself in the pattern, never an operator.
    check "an input name holding $c" refuses "'odd[$c]name.wav' cannot be used.*cannot hold '[$c]'" \
        process broadener "odd${c}name.wav" out.wav
    check "an output name holding $c" refuses "'out[$c].wav' cannot be used.*cannot hold '[$c]'" \
        process broadener in.wav "out${c}.wav"
done
slashes() {
    corvane process broadener in.wav plain.wav 2>/dev/null &&
        corvane process broadener "/$work/in.wav" "/$work/slashes.wav" --save "//$work/s.bin" \
            2>/dev/null && cmp -s plain.wav slashes.wav && [ -s s.bin ]
}
check "paths beginning // are the Linux paths they name" slashes

make_chunked_wav fmt-huge.wav fmt:16:0xFFFFFFF0 data:400
make_chunked_wav list-huge.wav fmt:16 LIST:10:0x7FFFFFFF data:400
make_chunked_wav no-pad.wav LIST:5::nopad fmt:16 data:400
check "an fmt chunk sized 0xFFFFFFF0" refuses "'fmt ' chunk (at byte 12) claims 4294967280 bytes, but only" \
    process broadener fmt-huge.wav out.wav
check "a LIST chunk sized 0x7FFFFFFF before the data" \
    refuses "'LIST' chunk (at byte 36) claims 2147483647 bytes, but only" process broadener list-huge.wav out.wav
check "an odd chunk without its pad byte" refuses "'LIST' chunk (at byte 12) has an odd size, 5 bytes, but no pad byte" \
    process broadener no-pad.wav out.wav

# Processed to whole frames, with a warning giving both sizes.
warns() {
    local pattern=$1 file=$2 message
    message=$(corvane process broadener "$file" short-out.wav 2>&1 >/dev/null) &&
        grep -q -- "^corvane: warning: '$file': $pattern" <<<"$message" && [ -s short-out.wav ] ||
        { echo "message was: $message" >&2; return 1; }
}
head -c 145 in.wav >cut.wav
make_chunked_wav mid-frame.wav fmt:16 data:402
check "a data chunk longer than the file" warns "the data chunk claims 176400 bytes but the file holds 101" cut.wav
check "a data chunk ending inside a frame" warns "the data chunk's 402 bytes end inside a frame" mid-frame.wav

# The options.
check "a repeated --preset" refuses "'--preset' is given more than once" \
    process broadener in.wav out.wav --preset 1 --preset 2
index_spellings() {
    corvane process broadener in.wav one.wav --preset 1 2>/dev/null &&
        corvane process broadener in.wav zero-one.wav --preset 01 2>/dev/null &&
        corvane process broadener in.wav long-one.wav --preset 0000000001 2>/dev/null &&
        cmp -s one.wav zero-one.wav && cmp -s one.wav long-one.wav
}
check "a preset index however written" index_spellings
check "a preset index past any integer" refuses "out of range" \
    process broadener in.wav out.wav --preset 99999999999999999999999
given_order() {
    corvane process broadener in.wav four.wav --preset 4 --save four.bin 2>/dev/null &&
        corvane process broadener in.wav load-last.wav --preset 1 --load four.bin 2>/dev/null &&
        corvane process broadener in.wav preset-last.wav --load four.bin --preset 1 2>/dev/null &&
        cmp -s load-last.wav four.wav && cmp -s preset-last.wav one.wav && ! cmp -s one.wav four.wav
}
check "--preset and --load applied in the order given" given_order

finish
