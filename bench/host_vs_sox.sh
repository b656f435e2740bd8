#!/usr/bin/env bash
# The main job's speed beside sox's: every built plug-in's whole `./corvane process` run (set-up
# check, Wine start, graph, file I/O) on a stereo 44.1 kHz 16-bit noise file, against sox running
# its nearest equivalent on the same file, median of three runs each. Prints a table.
# Usage: bench/host_vs_sox.sh [SECONDS]   (default 600)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/env.sh"
seconds=${1:-600}
command -v sox >/dev/null || { apt-get install -y -q sox >/dev/null 2>&1 || sudo apt-get install -y -q sox >/dev/null; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/in.wav" "$seconds" <<'PY'
import random, struct, sys
rate, frames = 44100, int(44100 * float(sys.argv[2]))
data = random.Random(1).randbytes(frames * 4)
fmt = struct.pack("<HHIIHH", 1, 2, rate, rate * 4, 4, 16)
body = b"WAVE" + b"fmt " + struct.pack("<I", 16) + fmt + b"data" + struct.pack("<I", len(data)) + data
open(sys.argv[1], "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
PY
"$root/corvane" list >/dev/null

# sox's nearest equivalent of each plug-in; plug-ins not named here are compared with a plain
# volume change.
sox_effect() {
    case $1 in
    rumblecut) echo "highpass 100" ;;
    highcut) echo "lowpass 5000" ;;
    isolator) echo "bandpass 1000 1q" ;;
    notch) echo "bandreject 1000 1q" ;;
    broadener | sumdiff | widener) echo "remix 1v0.5,2v0.5 1v0.5,2v-0.5" ;;
    Compressor | Limiter | squelch) echo "compand 0.01,0.2 -60,-60,-20,-10,0,-5 -3" ;;
    Chorus) echo "chorus 0.7 0.9 55 0.4 0.25 2 -t" ;;
    Flanger) echo "flanger" ;;
    Phaser) echo "phaser 0.8 0.74 3 0.4 0.5 -t" ;;
    Tremolo | rotator) echo "tremolo 5 40" ;;
    Echo | monotap | taps) echo "echo 0.8 0.9 400 0.5" ;;
    bigspace | smallspace | Ambiora) echo "reverb" ;;
    transposer) echo "pitch 300" ;;
    glisten | lowboost | valvewarm) echo "overdrive 10" ;;
    *) echo "vol 0.9" ;;
    esac
}

# Median wall time of three runs of the command, in seconds.
median_time() {
    local times=() i start
    for i in 1 2 3; do
        start=$(date +%s.%N)
        "$@" >/dev/null 2>&1
        times+=("$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')")
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n 2p
}

startup=$(median_time "$root/corvane" list)
printf 'input: %s s of 44.1 kHz stereo 16-bit; start-up alone (corvane list): %.3f s\n' "$seconds" "$startup"
printf '%-12s %10s %10s %8s\n' plug-in "ours (s)" "sox (s)" ratio
for dll in "$CORVANE_BUILD"/win/plugins/*.dll; do
    name=$(basename "$dll" .dll)
    ours=$(median_time "$root/corvane" process "$name" "$work/in.wav" "$work/out.wav")
    # shellcheck disable=SC2046
    theirs=$(median_time sox "$work/in.wav" "$work/sox.wav" $(sox_effect "$name"))
    printf '%-12s %10.3f %10.3f %8.2f\n' "$name" "$ours" "$theirs" "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print a / b }')"
done
