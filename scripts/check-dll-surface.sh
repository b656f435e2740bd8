#!/usr/bin/env bash
# Checks that a plug-in DLL exports exactly the four COM server entry points and imports only
# system DLLs (the C++ runtime is linked in statically).
set -euo pipefail
dll=$1
dump=$(x86_64-w64-mingw32-objdump -p "$dll")

exports=$(awk '/\[Ordinal\/Name Pointer\] Table/{on=1; next} on && /^[ \t]*\[/{print $NF} on && /^$/{on=0}' \
    <<<"$dump" | sort | tr '\n' ' ')
expected="DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer "
if [ "$exports" != "$expected" ]; then
    echo "unexpected exports: $exports" >&2
    exit 1
fi

system='^(kernel32|user32|gdi32|advapi32|ole32|oleaut32|comctl32|msvcrt|winmm|shell32|api-ms-win-.*)\.dll$'
status=0
while read -r name; do
    if ! grep -qiE "$system" <<<"$name"; then
        echo "imports a non-system DLL: $name" >&2
        status=1
    fi
done < <(awk '/DLL Name:/{print $3}' <<<"$dump")
exit $status
