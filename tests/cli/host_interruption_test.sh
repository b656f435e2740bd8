#!/usr/bin/env bash
# Interrupted runs and the order of writes, through the ./corvane wrapper: a signal to the
# wrapper, to its process group or to the exe (a SIGKILL of the wrapper included) stops the run
# and says so, leaving the existing output and state file byte for byte as they were and nothing
# else in the folder; a state file that cannot be written is refused before the output is
# touched; parallel runs saving to one state file each succeed.
# Usage: host_interruption_test.sh
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/cli_checks.sh"
enter_scratch_folder
# The runs write in files/; their logs stay outside it, so that a listing shows only the files.
mkdir "$work/files"
cd "$work/files"
log=$work/run.log

printf 'old output' >out.orig
printf 'old state' >state.orig
restore_outputs() { cp out.orig out.wav && cp state.orig state.bin; }
listing() { ls -A | sort | tr '\n' ' '; }
outputs_untouched() { cmp -s out.wav out.orig && cmp -s state.bin state.orig; }

# Starts a run that saves its state, and holds it once it is writing its output; the input is
# made longer until the hold catches the run under way. Sets `files_before` to the listing the
# folder must show again afterwards.
start_held_run() {
    local seconds
    for seconds in 60 240 960; do
        restore_outputs
        make_wav in.wav "$seconds" 1
        files_before=$(listing)
        start_foreground_job "$wrapper" process Echo in.wav out.wav --save state.bin \
            >/dev/null 2>"$log"
        hold_exe_when 'out.wav.partial-*' && return 0
        wait "$run"
    done
    echo "no run could be caught while it streamed" >&2
    return 1
}

# $1 where the signal goes (wrapper, group or exe), $2 the signal, $3 the exit status wanted.
interrupted_run_leaves_everything() {
    local target=$1 signal=$2 wanted=$3 status
    start_held_run || return 1
    case $target in
    wrapper) kill -s "$signal" "$run" ;;
    group) kill -s "$signal" -- "-$run" ;;
    exe) kill -s "$signal" "$exe" ;;
    esac
    kill -CONT "$exe" 2>/dev/null
    { wait "$run"; } 2>/dev/null
    status=$?
    # The exe may outlive a killed wrapper for a moment; it must not write after it. Bounded at
    # 60 s for an exe that never ends.
    local _
    for _ in $(seq 1200); do
        kill -0 "$exe" 2>/dev/null || break
        sleep 0.05
    done
    ! kill -0 "$exe" 2>/dev/null || { echo "the exe still runs" >&2; return 1; }
    [ "$status" = "$wanted" ] || { echo "exit status $status, not $wanted" >&2; return 1; }
    if [ "$signal" != KILL ] && ! grep -q "interrupted.*nothing was written" "$log"; then
        echo "said: $(cat "$log")" >&2
        return 1
    fi
    outputs_untouched || { echo "an output was replaced" >&2; return 1; }
    [ "$(listing)" = "$files_before" ] || { echo "left: $(listing)" >&2; return 1; }
}
while read -r target signal wanted; do
    check "SIG$signal to the $target stops the run, changing nothing" \
        interrupted_run_leaves_everything "$target" "$signal" "$wanted"
done <<'CASES'
wrapper INT 130
wrapper TERM 143
wrapper HUP 129
wrapper KILL 137
group INT 130
exe INT 130
exe TERM 143
exe HUP 129
CASES

next_run_works() {
    make_wav in.wav 1 1
    corvane process Echo in.wav out.wav --save state.bin 2>/dev/null &&
        ! cmp -s out.wav out.orig && ! cmp -s state.bin state.orig &&
        corvane process Echo in.wav again.wav --load state.bin 2>/dev/null
}
check "the next run works" next_run_works

unwritable_state_file() {
    restore_outputs
    local before
    before=$(listing)
    if corvane process Pan in.wav out.wav --save readonly/x.st >/dev/null 2>"$log" ||
        ! grep -q "state file.*readonly.x\.st" "$log"; then
        echo "said: $(cat "$log")" >&2
        return 1
    fi
    outputs_untouched && [ "$(listing)" = "$before" ] && [ -z "$(ls -A readonly)" ]
}
# Root writes through file modes: for it, a read-only mount makes the folder unwritable.
mkdir readonly
if [ "$(id -u)" != 0 ]; then
    chmod 555 readonly
elif mount -t tmpfs -o ro,size=64k tmpfs readonly 2>/dev/null; then
    scratch_mounts+=("$work/files/readonly")
fi
if [ "$(id -u)" != 0 ] || [ ${#scratch_mounts[@]} -gt 0 ]; then
    check "an unwritable --save folder is refused before the output is replaced" unwritable_state_file
fi

parallel_saves() {
    local pids=() i status=0
    for i in $(seq 8); do
        corvane process Pan in.wav "p$i.wav" --preset "$((i % 4))" --save state.bin >/dev/null \
            2>"$work/p$i.log" &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do
        wait "${pids[$i]}" || { echo "run $((i + 1)): $(cat "$work/p$((i + 1)).log")" >&2; status=1; }
    done
    [ "$status" = 0 ] && corvane process Pan in.wav last.wav --load state.bin 2>/dev/null &&
        ! compgen -G '*.partial-*' >/dev/null
}
check "eight runs saving one state file at once all succeed" parallel_saves

finish
