#!/usr/bin/env bash
# Renders each manual page as man would, with every groff warning on; any
# message fails the check.
#   check-manual-pages.sh PAGE...
set -euo pipefail
failures=0
for page in "$@"; do
    messages=$(groff -man -ww -z -K utf8 -T utf8 "$page" 2>&1)
    if [[ -z $messages ]]; then
        echo "ok: $page"
    else
        printf 'FAILED: %s\n%s\n' "$page" "$messages"
        failures=$((failures + 1))
    fi
done
[[ $failures -eq 0 ]]
