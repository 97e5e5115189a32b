#!/usr/bin/env bash
# The portable Windows program is one file that starts on Windows 7 SP1 to
# 11: it imports only Windows' own DLLs and no function newer than Windows 7
# (those are looked up at run time), carries its manifest and version
# record, is stripped, and stays small.
#   check-windows-program.sh infix2postfix.exe VERSION
set -euo pipefail
program=${1:?usage: check-windows-program.sh PROGRAM.exe VERSION}
version=${2:?usage: check-windows-program.sh PROGRAM.exe VERSION}
objdump=x86_64-w64-mingw32-objdump

# shellcheck source=tests/check.sh
source "$(dirname "$0")/../check.sh"

headers=$($objdump -p "$program")
dlls=$(grep 'DLL Name:' <<<"$headers" | awk '{print tolower($3)}' | sort | tr '\n' ' ')
windows_dlls='^(kernel32|user32|gdi32|comctl32|ole32|oleaut32|msvcrt|advapi32|shell32|oleacc|imm32)\.dll$'
foreign=$(tr ' ' '\n' <<<"$dlls" | grep -v -E "$windows_dlls" | grep . | tr '\n' ' ' || true)
check "imports only Windows' own DLLs (imports: $dlls)" "" "$foreign"

newer='GetDpiForWindow|AdjustWindowRectExForDpi|GetDpiForMonitor|GetDpiForSystem|SetProcessDpiAwarenessContext|SetThreadDpiAwarenessContext|GetSystemMetricsForDpi|SystemParametersInfoForDpi|EnableNonClientDpiScaling|SetProcessDpiAwareness'
check "imports nothing newer than Windows 7" "" "$(grep -o -w -E "$newer" <<<"$headers" | sort -u | tr '\n' ' ' || true)"
check "GUI subsystem" "Subsystem		00000002	(Windows GUI)" "$(grep -P '^Subsystem\t' <<<"$headers")"

# Much of it is the 1x picture, stored decoded so that nothing is decoded at
# start; the 2x picture stays JPEG.
size=$(stat -c %s "$program")
check "under 2 MiB (${size} bytes)" yes "$([[ $size -lt 2097152 ]] && echo yes || echo no)"
check "stripped" 0 "$($objdump -h "$program" | grep -c -E '\.debug_|\.stab' || true)"

texts=$(strings -el "$program")
check "version record for Chinese (PRC), Unicode" yes "$(grep -q -x '080404B0' <<<"$texts" && echo yes || echo no)"
check "version $version" "$version" "$(grep -A1 -x 'FileVersion' <<<"$texts" | sed -n 2p)"
manifest=$(strings "$program")
check "manifest asks for per-monitor v2 awareness" yes "$(grep -q 'PerMonitorV2' <<<"$manifest" && echo yes || echo no)"
check "manifest asks for Common Controls 6" yes \
    "$(grep -q 'Microsoft.Windows.Common-Controls' <<<"$manifest" && echo yes || echo no)"
check "manifest runs as the invoker" yes "$(grep -q 'level="asInvoker"' <<<"$manifest" && echo yes || echo no)"

finish
