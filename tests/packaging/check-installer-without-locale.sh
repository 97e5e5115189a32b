#!/usr/bin/env bash
# The installer made again with no locale at all, as on a fresh system or in
# a container: the build's own command succeeds and makes the very file the
# build made (the display name and the publisher intact).
#   check-installer-without-locale.sh SETUP.exe SCRIPT.nsi MAKENSIS-COMMAND...
set -euo pipefail
usage="usage: check-installer-without-locale.sh SETUP.exe SCRIPT.nsi MAKENSIS-COMMAND..."
built=${1:?$usage}
script=${2:?$usage}
shift 2
[[ $# -gt 0 ]] || { echo "$usage" >&2; exit 2; }
unset LANG LC_ALL LC_CTYPE LANGUAGE

# shellcheck source=tests/check.sh
source "$(dirname "$0")/../check.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
made=$scratch/setup.exe
check "makensis succeeds with no locale" 0 "$("$@" "-DOUTFILE=$made" "$script" >"$scratch/log" 2>&1 && echo 0 || echo $?)"
sed 's/^/makensis: /' "$scratch/log"
check "the same installer as the build's" yes "$(cmp -s "$made" "$built" && echo yes || echo no)"
finish
