# Shared settings of the build and Wine scripts; sourced, never run.
CORVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CORVANE_BUILD=$CORVANE_ROOT/build
export WINEPREFIX=$CORVANE_BUILD/wineprefix
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono/Gecko installer dialogs, and no ALSA noise from audio device enumeration.
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv=d"
CORVANE_PACKAGES="wine wine64 g++-mingw-w64-x86-64 mingw-w64-tools xvfb xauth x11-utils cmake googletest \
libbenchmark-dev libgtest-dev fonts-wine python3 python3-numpy"
