# Sourced by the shell checks: `check NAME EXPECTED ACTUAL` prints ok or
# FAILED with both values, and `finish` closes with the count and the exit
# status.

failures=0
passes=0

check() { # name expected actual
    if [[ $2 == "$3" ]]; then
        passes=$((passes + 1))
        echo "ok: $1"
    else
        failures=$((failures + 1))
        echo "FAILED: $1: expected '$2', got '$3'"
    fi
}

finish() {
    echo "$passes passed, $failures failed"
    [[ $failures -eq 0 ]]
}
