# The set-up steps, their stamps and the lock that parallel callers share; sourced after env.sh.
# A step is current when its stamp is newer than everything it depends on; `setup_exclusive`
# runs the steps that are not, under the exclusive lock.

source "$CORVANE_ROOT/scripts/session.sh"

CORVANE_STAMPS=$CORVANE_BUILD/stamps
CORVANE_LOCK=$CORVANE_BUILD/setup.lock

setup_log() { printf '[setup] %s\n' "$*" >&2; }

# True when some source file or folder (the build tree and .git aside) changed after $1.
sources_newer_than() {
    [ -n "$(find "$CORVANE_ROOT" \( -path "$CORVANE_BUILD" -o -path "$CORVANE_ROOT/.git" \) -prune \
        -o -newer "$1" -print -quit)" ]
}

packages_current() { [ "$(cat "$CORVANE_STAMPS/packages" 2>/dev/null)" = "$CORVANE_PACKAGES" ]; }
packages_run() {
    local missing=() pkg
    for pkg in $CORVANE_PACKAGES; do
        dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        setup_log "installing ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo=sudo
        $sudo apt-get update -q >/dev/null
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}" >/dev/null
    fi
    printf '%s' "$CORVANE_PACKAGES" >"$CORVANE_STAMPS/packages"
}

build_current() { [ -f "$CORVANE_STAMPS/$1" ] && ! sources_newer_than "$CORVANE_STAMPS/$1"; }
build_run() {
    local name=$1
    shift
    local stamp=$CORVANE_STAMPS/$name
    # Taken before the build, so that an edit made while it runs leaves the stamp stale.
    touch "$stamp.next"
    local log=$CORVANE_BUILD/$name.log
    if { [ -f "$CORVANE_BUILD/$name/CMakeCache.txt" ] ||
        cmake -S "$CORVANE_ROOT" -B "$CORVANE_BUILD/$name" "$@" >"$log" 2>&1; } &&
        cmake --build "$CORVANE_BUILD/$name" -j"$(nproc)" >"$log" 2>&1; then
        mv "$stamp.next" "$stamp"
        return
    fi
    setup_log "the $name build failed; the end of $log:"
    tail -n 30 "$log" >&2
    exit 1
}
win_current() { build_current win; }
win_run() {
    build_run win -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$CORVANE_ROOT/cmake/mingw-w64-x86_64.cmake"
}
native_current() { build_current native; }
native_run() { build_run native -DCMAKE_BUILD_TYPE=Debug; }

prefix_current() { [ -f "$WINEPREFIX/system.reg" ]; }
prefix_run() {
    setup_log "creating Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || { setup_log "wineboot cannot create the prefix"; exit 1; }
    # Pages are laid out in "MS Shell Dlg", which maps to Tahoma; without the font files the
    # dialogs fall back to another face and come out shorter.
    local fonts
    fonts=$(dirname "$(dpkg -L fonts-wine | grep -m1 'tahoma.ttf$')")
    cp "$fonts"/tahoma*.ttf "$fonts"/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    # Without a window manager, hiding an unmanaged window stalls for two seconds.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
}

# One stamp per DLL: only a DLL built after its last registration is registered again.
unregistered_plugins() {
    local dll
    for dll in "$CORVANE_BUILD"/win/plugins/*.dll; do
        [ -e "$dll" ] || continue
        [ "$CORVANE_STAMPS/register-${dll##*/}" -nt "$dll" ] || printf '%s\n' "$dll"
    done
}
register_current() { [ -z "$(unregistered_plugins)" ]; }
register_run() {
    local dll
    session_begin
    while read -r dll; do
        wine regsvr32 /s "$dll" </dev/null >/dev/null 2>&1 7>&- 8>&- ||
            { setup_log "registering $dll failed"; exit 1; }
        touch "$CORVANE_STAMPS/register-${dll##*/}"
    done < <(unregistered_plugins)
    session_end
}

steps_current() {
    local step
    for step in "$@"; do "${step}_current" || return 1; done
}

# Runs the steps that are not current, holding the lock exclusively on descriptor 8.
setup_exclusive() {
    mkdir -p "$CORVANE_STAMPS"
    exec 8>>"$CORVANE_LOCK"
    flock -x 8
    local step
    for step in "$@"; do
        "${step}_current" || "${step}_run"
    done
}

# Brings the steps up to date, then holds the lock shared (descriptor 8) for the caller's run,
# so that no registration starts while the run reads the registry.
run_under_setup_lock() {
    mkdir -p "$CORVANE_STAMPS"
    exec 8>>"$CORVANE_LOCK"
    flock -s 8
    if ! steps_current "$@"; then
        flock -u 8
        setup_exclusive "$@"
        flock -s 8
    fi
}
