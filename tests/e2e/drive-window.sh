#!/usr/bin/env bash
# Drives the real program in a real X window, as a person would: types into
# the input box, clicks the button, and reads the output box back through
# the clipboard. Run under its own X server:
#   xvfb-run -a -s '-screen 0 1024x768x24' tests/e2e/drive-window.sh PROGRAM SCREENSHOT.png
# There is no window manager, so everything is clicked at window-relative
# places taken from the window's fixed layout.
set -euo pipefail

program=${1:?usage: drive-window.sh PROGRAM SCREENSHOT.png}
screenshot=${2:?usage: drive-window.sh PROGRAM SCREENSHOT.png}

# Centres of the controls, relative to the window.
TZ_AT=(368 64)
TH_AT=(368 136)
CRUN_AT=(548 160)

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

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
checkShown() { # name count-of-red-pixels: the message is there when enough are red
    if [[ $2 -gt 20 ]]; then check "$1" shown shown; else check "$1" shown "not shown"; fi
}

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=""
for _ in $(seq 100); do # 10 s at most
    window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -1 || true)
    [[ -n $window ]] && break
    kill -0 $pid 2>/dev/null || { echo "FAILED: the program exited before showing its window"; exit 1; }
    sleep 0.1
done
[[ -n $window ]] || { echo "FAILED: no window titled Form1 within 10 s"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 0.3

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.1; }
keys() { xdotool key --clearmodifiers "$@"; sleep 0.1; }
typeText() { xdotool type --delay 20 -- "$1"; sleep 0.1; }
copyFrom() { # control centre: selects the box's whole text and prints it
    printf 'clipboard-was-not-set' | xclip -selection clipboard
    click "$@"
    keys ctrl+a ctrl+c
    xclip -o -selection clipboard 2>/dev/null || true
}
replaceInput() {
    click "${TZ_AT[@]}"
    keys ctrl+a BackSpace
    typeText "$1"
}
redPixelsInMessage() { # counts strongly red pixels where the message label is
    import -window "$window" -crop 129x33+480+48 +repage -depth 8 txt:- 2>/dev/null |
        grep -c -E '#[C-F][0-9A-F][0-5][0-9A-F][0-5][0-9A-F]' || true
}

# What the desktop sees: the class its menu entry matches, and the icon.
check "window class matches the desktop entry" 'WM_CLASS(STRING) = "infix2postfix", "infix2postfix"' \
    "$(xprop -id "$window" WM_CLASS)"
check "window carries the 48x48 icon" 1 "$(xprop -id "$window" _NET_WM_ICON | grep -c 'Icon (48 x 48)')"

# A valid expression, converted with the button.
replaceInput '(a+b)*c'
click "${CRUN_AT[@]}"
import -window "$window" "$screenshot"
check "valid expression converts" 'ab+c*' "$(copyFrom "${TH_AT[@]}")"
check "valid expression leaves the input" '(a+b)*c' "$(copyFrom "${TZ_AT[@]}")"
check "no message for a valid expression" 0 "$(redPixelsInMessage)"

# An invalid character: the message, an emptied input, and undo brings it back.
replaceInput 'a + b'
click "${CRUN_AT[@]}"
check "invalid input shows what followed the last invalid character" 'b+' "$(copyFrom "${TH_AT[@]}")"
checkShown "invalid input shows the red message" "$(redPixelsInMessage)"
click "${TZ_AT[@]}"
typeText 'x' # into an empty box, select-all then copies just this
check "invalid input empties the input box" 'x' "$(copyFrom "${TZ_AT[@]}")"
keys ctrl+z ctrl+z
check "Ctrl+Z brings the typed text back" 'a + b' "$(copyFrom "${TZ_AT[@]}")"

# The stack overflows: the output so far, and a message, not a success.
replaceInput 'ab+((((((((((((((((((((c'
click "${CRUN_AT[@]}"
check "stack full keeps the output so far" 'ab' "$(copyFrom "${TH_AT[@]}")"
checkShown "stack full shows a red message" "$(redPixelsInMessage)"

# Enter in the input box converts too.
replaceInput 'a*b+c'
keys Return
check "Enter converts" 'ab*c+' "$(copyFrom "${TH_AT[@]}")"

# Closing the window ends the program, cleanly: under the sanitizers a leak
# or a fault at exit shows in the exit status.
"$(dirname "$0")/close-window.py" "$window"
status=timeout
for _ in $(seq 100); do
    if ! kill -0 $pid 2>/dev/null; then
        status=0
        wait $pid || status=$?
        break
    fi
    sleep 0.1
done
check "closing the window ends the program with status 0" 0 "$status"

echo "$passes passed, $failures failed"
[[ $failures -eq 0 ]]
