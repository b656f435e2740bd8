# Helpers of the command-line tests; sourced. The tests work in a scratch folder
# (enter_scratch_folder) and run the host as `corvane`: the ./corvane wrapper, bounded in time,
# unless a test defines it otherwise.
passed=0
failed=0

wrapper=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/corvane
corvane() { timeout 120 "$wrapper" "$@"; }

# Creates a scratch folder, removed on exit (after unmounting what the test mounted in it, listed
# in `scratch_mounts`), and enters it; sets `work`.
scratch_mounts=()
enter_scratch_folder() {
    work=$(mktemp -d)
    trap 'for mount in "${scratch_mounts[@]}"; do umount "$mount" 2>/dev/null; done; rm -rf "$work"' EXIT
    cd "$work" || exit 1
}

check() {
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name" >&2
    fi
}

# A run that must fail: non-zero exit, a message matching $1, and no out.wav left behind.
refuses() {
    local pattern=$1
    shift
    local message
    message=$(corvane "$@" 2>&1 >/dev/null) && return 1
    grep -qi -- "$pattern" <<<"$message" || { echo "message was: $message" >&2; return 1; }
    [ ! -e out.wav ]
}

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

# The process ids of $1's children.
children() { cat /proc/"$1"/task/*/children 2>/dev/null; }

# Runs the wrapper in the background as a terminal's foreground job has it: SIGINT at its
# default (a script's background job ignores it) and a process group of its own; sets `run`.
start_foreground_job() {
    python3 -c 'import os, signal, sys
signal.signal(signal.SIGINT, signal.SIG_DFL)
os.setpgid(0, 0)
os.execvp(sys.argv[1], sys.argv[1:])' "$@" &
    run=$!
}

# Stops the exe under the wrapper `run` once a file matching $1 appears, so that what follows
# happens while the run is under way whatever the machine's speed; sets `exe`. Fails when the
# run ended first.
hold_exe_when() {
    exe=""
    while kill -0 "$run" 2>/dev/null; do
        if compgen -G "$1" >/dev/null; then
            exe=$(children "$run")
            [ -n "$exe" ] && kill -STOP "$exe" && return 0
        fi
        sleep 0.005
    done
    return 1
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
