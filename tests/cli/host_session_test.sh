#!/usr/bin/env bash
# Many calls sharing the prefix's Wine session, through the ./corvane wrapper: screenshots that
# equal a lone call's after process runs, beside parallel runs and eight at once; a screenshot
# while a run streams, leaving the run intact; an interactive page on the user's own display;
# rounds of parallel runs of which none fails, and none without a word; output captured through
# pipes returning when the call does.
# Usage: host_session_test.sh
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/cli_checks.sh"
enter_scratch_folder

make_wav in.wav 2 1
corvane page broadener --screenshot lone.png 2>/dev/null

# Waits for every process id given; fails when any exits non-zero, showing the logs $1*.log.
wait_all() {
    local logs=$1 pid status=0
    shift
    for pid in "$@"; do wait "$pid" || status=1; done
    [ "$status" = 0 ] || cat "$logs"*.log >&2
    return $status
}

screenshots_after_runs() {
    local i
    for i in 1 2 3; do
        corvane process broadener in.wav "run$i.wav" 2>/dev/null || return 1
        corvane page broadener --screenshot "after$i.png" 2>/dev/null || return 1
        cmp -s lone.png "after$i.png" || return 1
    done
}
check "a screenshot after process runs equals a lone one" screenshots_after_runs

eight_screenshots_at_once() {
    local i pids=()
    for i in $(seq 8); do
        corvane page broadener --screenshot "at-once$i.png" >/dev/null 2>"s$i.log" &
        pids+=($!)
    done
    wait_all s "${pids[@]}" || return 1
    for i in $(seq 8); do cmp -s lone.png "at-once$i.png" || return 1; done
}
check "eight screenshots at once each equal a lone one" eight_screenshots_at_once

screenshots_beside_runs() {
    local i pids=() plugins=(Chorus Echo Phaser taps freqslide Vocoder broadener squelch)
    for i in $(seq 16); do
        corvane process "${plugins[$((i % 8))]}" in.wav "beside$i.wav" --preset 1 >/dev/null \
            2>"beside$i.log" &
        pids+=($!)
    done
    for i in 1 2 3 4; do
        corvane page broadener --screenshot "beside$i.png" 2>/dev/null || return 1
        cmp -s lone.png "beside$i.png" || return 1
    done
    wait_all beside "${pids[@]}"
}
check "screenshots beside sixteen parallel runs each equal a lone one" screenshots_beside_runs

# The run is held stopped while the screenshot is taken, so the two overlap on any machine.
screenshot_while_streaming() {
    local seconds
    for seconds in 60 240 960; do
        make_wav long.wav "$seconds" 1
        corvane process widener long.wav lone-long.wav 2>/dev/null || return 1
        start_foreground_job "$wrapper" process widener long.wav held.wav >/dev/null 2>held.log
        if hold_exe_when 'held.wav.partial-*'; then
            corvane page broadener --screenshot held.png 2>/dev/null || return 1
            kill -CONT "$exe"
            wait "$run" || { cat held.log >&2; return 1; }
            cmp -s lone.png held.png && cmp -s lone-long.wav held.wav
            return
        fi
        wait "$run"
    done
    echo "no run could be caught while it streamed" >&2
    return 1
}
check "a screenshot taken while a run streams leaves the run intact" screenshot_while_streaming

interactive_page_on_users_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display.txt >/dev/null 2>&1 &
    local user_display_pid=$!
    local _ found=1
    while [ ! -s display.txt ] && kill -0 "$user_display_pid" 2>/dev/null; do sleep 0.05; done
    local display=":$(head -n1 display.txt)"
    DISPLAY=$display "$wrapper" page broadener >/dev/null 2>page.log &
    local page=$!
    # Bounded like every other call (120 s), for a page that never opens.
    for _ in $(seq 1200); do
        xwininfo -root -tree -display "$display" 2>/dev/null | grep -q '"Properties for broadener"' &&
            found=0 && break
        kill -0 "$page" 2>/dev/null || break
        sleep 0.1
    done
    kill -TERM "$page" 2>/dev/null
    wait "$page"
    kill "$user_display_pid"
    wait "$user_display_pid" 2>/dev/null
    [ "$found" = 0 ] || cat page.log >&2
    return $found
}
check "an interactive page opens a window on the user's own display" interactive_page_on_users_display

# Run i of a round: a plug-in and a state step, as "PLUGIN OPTION_INDEX".
plugins=(Phaser Vibrato taps freqslide Vocoder broadener Echo Pan)
options=("--preset 1" "--load state.bin" "--preset 0" "")
run_spec() {
    local i=$1 round=$2 option=$((($1 + $2) % 4))
    [ "$option" = 1 ] && echo "Echo $option" || echo "${plugins[$((i % 8))]} $option"
}

# Every run must succeed with the output a lone run of it gives; a failure would have to say
# why, and says so here if it does not.
rounds_of_parallel_runs() {
    corvane process Echo in.wav state-run.wav --preset 2 --save state.bin 2>/dev/null || return 1
    local round i status=0 spec plugin option
    for round in $(seq 10); do
        local pids=() specs=()
        for i in $(seq 16); do
            spec=$(run_spec "$i" "$round")
            read -r plugin option <<<"$spec"
            # shellcheck disable=SC2086
            [ -e "lone-${spec// /-}.wav" ] ||
                corvane process "$plugin" in.wav "lone-${spec// /-}.wav" ${options[$option]} 2>/dev/null
            specs+=("$spec")
        done
        for i in $(seq 16); do
            read -r plugin option <<<"${specs[$((i - 1))]}"
            # shellcheck disable=SC2086
            corvane process "$plugin" in.wav "r$i.wav" ${options[$option]} >/dev/null 2>"r$i.log" &
            pids+=($!)
        done
        for i in $(seq 16); do
            if wait "${pids[$((i - 1))]}"; then
                spec=${specs[$((i - 1))]}
                cmp -s "lone-${spec// /-}.wav" "r$i.wav" && continue
                echo "round $round run $i ($spec) differs from a lone run" >&2
            elif [ -s "r$i.log" ]; then
                echo "round $round run $i failed: $(cat "r$i.log")" >&2
            else
                echo "round $round run $i failed without a message" >&2
            fi
            status=1
        done
    done
    return $status
}
check "ten rounds of sixteen parallel runs each equal a lone run" rounds_of_parallel_runs

# Runs a call with its output into a pipe and fails when any process other than the pipe's reader
# still holds the pipe once the call has ended: a reader of $(...) would wait for it.
pipe_closes_with_call() {
    rm -f call.fifo
    mkfifo call.fifo
    cat call.fifo >call.out &
    local reader=$! fd holders=""
    "$wrapper" "$@" >call.fifo 2>&1
    local status=$?
    for fd in /proc/[0-9]*/fd/*; do
        [ "$(readlink "$fd" 2>/dev/null)" = "$work/call.fifo" ] || continue
        fd=${fd#/proc/}
        [ "${fd%%/*}" = "$reader" ] || holders+=" ${fd%%/*}"
    done
    [ -z "$holders" ] || kill "$reader"
    wait "$reader"
    if [ -n "$holders" ]; then
        echo "still holding the pipe: $(tr ' ' '\n' <<<"$holders" | sort -u | xargs)" >&2
        return 1
    fi
    [ "$status" = 0 ]
}
pipes_close() {
    pipe_closes_with_call presets broadener && grep -q "\[FP\]" call.out &&
        pipe_closes_with_call process broadener in.wav piped.wav && grep -q "wrote" call.out &&
        pipe_closes_with_call page broadener --screenshot piped.png &&
        pipe_closes_with_call list
}
check "output captured through pipes returns when the call does" pipes_close

finish
