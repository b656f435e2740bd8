# Helpers of the command-line tests; sourced. The caller defines `corvane` (how the host is run)
# and works in a scratch folder.
passed=0
failed=0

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

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
