#!/usr/bin/env bash
# The Windows installer under Wine, silently, as a teacher's script would run
# it: it installs for the current user, its Start menu shortcuts open the
# installed program and the learners' guide, the installed program runs, a second
# installation replaces the first in place, neither installing nor
# uninstalling touches anything while the program runs, and uninstalling
# leaves nothing behind. Run under its own X server, in the build's prefix:
#   xvfb-run -a check-windows-installer.sh BUILD-DIR SETUP.exe VERSION GUIDE.md
set -euo pipefail
usage="usage: check-windows-installer.sh BUILD-DIR SETUP.exe VERSION GUIDE.md"
build=$(cd "${1:?$usage}" && pwd)
setup=${2:?$usage}
version=${3:?$usage}
guide_source=${4:?$usage}
guide=$(basename "$guide_source" .md).html
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# shellcheck source=tests/check.sh
source "$(dirname "$0")/../check.sh"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\infix2postfix'
users=$WINEPREFIX/drive_c/users/$(id -un)
folder=$users/AppData/Local/Programs/infix2postfix
shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/中缀转后缀.lnk"
guide_shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/中缀转后缀 ${guide%.html}.lnk"
installed='C:\users\'"$(id -un)"'\AppData\Local\Programs\infix2postfix'

# The key's values as "name"="value" lines, in UTF-8; nothing when it is gone.
values() {
    rm -f "$WINEPREFIX/drive_c/key.reg"
    wine reg export "$key" 'C:\key.reg' /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/key.reg" | tr -d '\r' | grep '^"'
}
value() { values | sed -n "s/^\"$1\"=//p"; }
run() { wine "$@" >/dev/null 2>&1 && echo 0 || echo $?; }
contents() { ls -A "$folder" 2>/dev/null | tr '\n' ' '; }
everything="LICENSE.txt NOTICES.txt infix2postfix.exe uninstall.exe $guide "
# The file a shortcut opens, as a Windows path; nothing when it is gone.
target() { [[ -f $1 ]] && "$here/shortcut-target" "$1"; }

texts=$(strings -el "$setup")
check "the installer's version record, Chinese (PRC)" yes "$(grep -q -i '^0804' <<<"$texts" && echo yes || echo no)"
check "the installer's version" "$version" "$(grep -A1 -x 'FileVersion' <<<"$texts" | sed -n 2p)"
headers=$(x86_64-w64-mingw32-objdump -p "$setup")
check "a 64-bit installer" yes "$(grep -q 'PE32+' <<<"$headers" && echo yes || echo no)"

# A clean start, whatever an earlier run left.
wine reg delete "$key" /f >/dev/null 2>&1 || true
rm -rf "$folder" "$shortcut" "$guide_shortcut"

check "a silent installation succeeds" 0 "$(run "$setup" /S)"
wineserver -w
check "installs the program, its licence, the notices, the guide and the uninstaller" "$everything" "$(contents)"
check "the installed program is the portable one" yes \
    "$(cmp -s "$folder/infix2postfix.exe" "$build/infix2postfix.exe" && echo yes || echo no)"
check "the Start menu shortcut opens the installed program" "$installed\\infix2postfix.exe" "$(target "$shortcut")"
check "the guide's Start menu shortcut opens the installed guide" "$installed\\$guide" "$(target "$guide_shortcut")"
if "$here/check-guide" "$folder/$guide" "$guide_source"; then
    check "the installed guide opens whole, with its pictures" yes yes
else
    check "the installed guide opens whole, with its pictures" yes no
fi
check "DisplayName" '"中缀转后缀"' "$(value DisplayName)"
check "DisplayVersion" "\"$version\"" "$(value DisplayVersion)"
check "Publisher" '"infix2postfix developers"' "$(value Publisher)"
check "DisplayIcon" "\"${installed//\\/\\\\}\\\\infix2postfix.exe\"" "$(value DisplayIcon)"
check "UninstallString" "\"\\\"${installed//\\/\\\\}\\\\uninstall.exe\\\"\"" "$(value UninstallString)"
check "QuietUninstallString" "\"\\\"${installed//\\/\\\\}\\\\uninstall.exe\\\" /S\"" "$(value QuietUninstallString)"
check "NoModify" dword:00000001 "$(value NoModify)"
check "NoRepair" dword:00000001 "$(value NoRepair)"
size_kib=$(( ($(du -bc "$folder"/* | tail -1 | cut -f1) + 1023) / 1024 ))
estimated=$((16#$(value EstimatedSize | sed 's/dword://')))
check "EstimatedSize in KiB, from the installed files (${estimated}, ${size_kib} measured)" yes \
    "$([[ $((estimated - size_kib)) -ge -4 && $((estimated - size_kib)) -le 4 ]] && echo yes || echo no)"

echo "the installed program, driven end to end:"
if "$here/../e2e/drive-window.sh" "$build/installed-program.png" infix2postfix.exe 32x32 wine "$folder/infix2postfix.exe" \
    >"$build/installed-program.log" 2>&1; then
    check "the installed program starts and converts" yes yes
else
    cat "$build/installed-program.log"
    check "the installed program starts and converts" yes no
fi

before=$(values)
touch -d '2001-01-01' "$folder/infix2postfix.exe"
check "a second silent installation succeeds" 0 "$(run "$setup" /S)"
wineserver -w
check "it replaces the first in place" "$everything" "$(contents)"
check "with the files written anew" yes "$([[ $(stat -c %Y "$folder/infix2postfix.exe") != 978307200 ]] && echo yes || echo no)"
check "and one entry, the same" "$before" "$(values)"

# While the program runs: a silent run cannot ask, so it changes nothing
# and says so in its exit code.
wine "$folder/infix2postfix.exe" >/dev/null 2>&1 &
program=$!
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Form1$' >/dev/null 2>&1 && break
    sleep 0.1
done
touch -d '2001-01-01' "$folder/infix2postfix.exe"
check "installing while the program runs fails with exit code 2" 2 "$(run "$setup" /S)"
check "and leaves the program as it was" 978307200 "$(stat -c %Y "$folder/infix2postfix.exe")"
# In its own folder (_?=) the uninstaller runs as it is, so its exit code
# is its own; started as Apps & features starts it, it returns at once and
# its copy does the work, or here refuses to.
check "uninstalling while the program runs fails with exit code 2" 2 \
    "$(run "$folder/uninstall.exe" /S "_?=$installed")"
wine "$folder/uninstall.exe" /S >/dev/null 2>&1 || true
sleep 3
check "and, started the usual way, leaves the installation as it was" "$everything" "$(contents)"
check "and its entry" "$before" "$(values)"
kill "$program" 2>/dev/null || true
wineserver -k 2>/dev/null || true
wait "$program" 2>/dev/null || true

# The uninstaller copies itself away and returns at once: wait for the copy.
touch "$folder/notes-of-the-user.txt"
check "a silent uninstallation starts" 0 "$(run "$folder/uninstall.exe" /S)"
wineserver -w
check "removes what it installed, keeps what the user put there" "notes-of-the-user.txt " "$(contents)"
rm "$folder/notes-of-the-user.txt"
check "removes the shortcut" no "$([[ -e $shortcut ]] && echo yes || echo no)"
check "removes the guide's shortcut" no "$([[ -e $guide_shortcut ]] && echo yes || echo no)"
check "removes the key" "" "$(values)"

finish
