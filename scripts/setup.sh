#!/usr/bin/env bash
# Brings a fresh machine to a state where the plug-ins run: installs missing packages, builds
# both configurations, creates the private Wine prefix once and registers the built plug-ins.
# Safe to run again: every step is skipped when its result is already there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"

log() { printf '[setup] %s\n' "$*" >&2; }

install_missing_packages() {
    local missing=()
    for pkg in $CORVANE_PACKAGES; do
        dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return
    log "installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -q >/dev/null
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}" >/dev/null
}

build() {
    local jobs
    jobs=$(nproc)
    if [ ! -f "$CORVANE_BUILD/win/CMakeCache.txt" ]; then
        cmake -S "$CORVANE_ROOT" -B "$CORVANE_BUILD/win" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$CORVANE_ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
    fi
    cmake --build "$CORVANE_BUILD/win" -j"$jobs" >/dev/null
    if [ "${CORVANE_WIN_ONLY:-0}" != 1 ]; then
        if [ ! -f "$CORVANE_BUILD/native/CMakeCache.txt" ]; then
            cmake -S "$CORVANE_ROOT" -B "$CORVANE_BUILD/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
        fi
        cmake --build "$CORVANE_BUILD/native" -j"$jobs" >/dev/null
    fi
}

create_prefix() {
    [ -f "$WINEPREFIX/system.reg" ] && return
    log "creating Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    # Pages are laid out in "MS Shell Dlg", which maps to Tahoma; without the font files the
    # dialogs fall back to another face and come out shorter.
    local fonts
    fonts=$(dirname "$(dpkg -L fonts-wine | grep -m1 'tahoma.ttf$')")
    cp "$fonts"/tahoma*.ttf "$fonts"/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    # Without a window manager, hiding an unmanaged window stalls for two seconds.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
}

register_plugins() {
    local dll
    for dll in "$CORVANE_BUILD"/win/plugins/*.dll; do
        [ -e "$dll" ] || continue
        wine regsvr32 /s "$dll" >/dev/null 2>&1 || { log "registering $dll failed"; exit 1; }
    done
}

if [ "${1:-}" = --register-only ]; then
    create_prefix
    register_plugins
    exit 0
fi
install_missing_packages
build
create_prefix
register_plugins
