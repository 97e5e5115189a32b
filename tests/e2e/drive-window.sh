#!/usr/bin/env bash
# Drives the real program in a real X window, as a person would: types into
# the input box, clicks the button, and reads the output box back through
# the clipboard. Run under its own X server:
#   xvfb-run -a -s '-screen 0 1024x768x24' tests/e2e/drive-window.sh SCREENSHOT.png WM_CLASS ICON PROGRAM [ARG...]
# WM_CLASS is the class the window must carry for the desktop to match it,
# ICON the size of the largest icon it gives the desktop (48x48); the
# Windows program runs as `scripts/wine-run infix2postfix.exe`.
# There is no window manager, so everything is clicked at window-relative
# places taken from the window's fixed layout, and the window is its client
# area.
set -euo pipefail

usage="usage: drive-window.sh SCREENSHOT.png WM_CLASS ICON PROGRAM [ARG...]"
screenshot=${1:?$usage}
wm_class=${2:?$usage}
icon=${3:?$usage}
shift 3
[[ $# -gt 0 ]] || { echo "$usage" >&2; exit 2; }
background=$(dirname "$0")/../../assets/background.jpg

# Centres of the controls, relative to the window.
TZ_AT=(368 64)
TH_AT=(368 136)
CRUN_AT=(548 160)

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# shellcheck source=tests/check.sh
source "$(dirname "$0")/../check.sh"
checkShown() { # name count-of-red-pixels: the message is there when enough are red
    if [[ $2 -gt 20 ]]; then check "$1" shown shown; else check "$1" shown "not shown"; fi
}

scratch=$(mktemp -d)
"$@" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$scratch"' EXIT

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
    # xclip stays to serve the marker: not on this function's output.
    printf 'clipboard-was-not-set' | xclip -selection clipboard >/dev/null 2>&1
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
pictureDifference() { # pixels of the first caption unlike the picture's, beyond what decoders differ by
    import -window "$window" -crop 176x36+51+41 +repage "$scratch/shown.png"
    convert "$background" -crop 176x36+51+41 +repage "$scratch/picture.png"
    compare -metric AE -fuzz 6% "$scratch/shown.png" "$scratch/picture.png" null: 2>&1 || true
}

# What the desktop sees: the class its menu entry matches, and an icon.
check "window class" "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" "$(xprop -id "$window" WM_CLASS)"
icons=$(xprop -id "$window" _NET_WM_ICON)
check "window carries its icon" "Icon (${icon/x/ x })" \
    "$(grep -o 'Icon ([0-9]* x [0-9]*)' <<<"$icons" | sort -t '(' -k2 -n -r | head -1)"
# JPEG decoders differ by a few stray pixels; a picture moved or scaled by
# even one pixel differs along every stroke of the caption.
difference=$(pictureDifference)
check "the picture is drawn at its own size from the corner (${difference} of 6336 pixels differ)" yes \
    "$(awk -v d="$difference" 'BEGIN { print (d + 0 < 30 && d ~ /^[0-9.e+]+$/) ? "yes" : "no" }')"

# A valid expression, converted with the button.
replaceInput '(a+b)*c'
click "${CRUN_AT[@]}"
import -window "$window" "$screenshot"
check "valid expression converts" 'ab+c*' "$(copyFrom "${TH_AT[@]}")"
check "valid expression leaves the input" '(a+b)*c' "$(copyFrom "${TZ_AT[@]}")"
check "no message for a valid expression" 0 "$(redPixelsInMessage)"

# The step tables, from TH's context menu by the entries' access keys, as
# text and as HTML.
copyStepTable() { # access key: prints the plain text's first line, then the HTML's caption
    xdotool mousemove --window "$window" "${TH_AT[@]}" click 3
    sleep 0.5
    keys "$1"
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null | head -1 | tr -d '\r'
    xclip -o -selection clipboard -t text/html 2>/dev/null | grep -o '<caption>[^<]*</caption>' || true
}
check "TH's menu copies this program's step table" \
    "$(printf '%s\n%s' '中缀表达式 (a+b)*c 的转换步骤（本程序）' '<caption>中缀表达式 (a+b)*c 的转换步骤（本程序）</caption>')" \
    "$(copyStepTable b)"
check "TH's menu copies the textbook's step table" \
    "$(printf '%s\n%s' '中缀表达式 (a+b)*c 的转换步骤（教科书算法）' '<caption>中缀表达式 (a+b)*c 的转换步骤（教科书算法）</caption>')" \
    "$(copyStepTable j)"

# An invalid character: the message, an emptied input, and undo brings it back.
replaceInput 'a + b'
click "${CRUN_AT[@]}"
check "invalid input shows what followed the last invalid character" 'b+' "$(copyFrom "${TH_AT[@]}")"
checkShown "invalid input shows the red message" "$(redPixelsInMessage)"
# An empty box has nothing to copy: the clipboard keeps its marker.
check "invalid input empties the input box" 'clipboard-was-not-set' "$(copyFrom "${TZ_AT[@]}")"
keys ctrl+z
check "Ctrl+Z brings the text back" 'a + b' "$(copyFrom "${TZ_AT[@]}")"

# The stack overflows: the output so far, and a message, not a success.
replaceInput 'ab+((((((((((((((((((((c'
click "${CRUN_AT[@]}"
check "stack full keeps the output so far" 'ab' "$(copyFrom "${TH_AT[@]}")"
checkShown "stack full shows a red message" "$(redPixelsInMessage)"

# Enter in the input box converts too.
replaceInput 'a*b+c'
keys Return
check "Enter converts" 'ab*c+' "$(copyFrom "${TH_AT[@]}")"
check "the message before leaves no trace" 0 "$(redPixelsInMessage)"

fromTHsMenu() { # access key: clears the clipboard to a marker, then opens TH's menu and picks the entry
    printf 'clipboard-was-not-set' | xclip -selection clipboard >/dev/null 2>&1
    xdotool mousemove --window "$window" "${TH_AT[@]}" click 3
    sleep 0.5
    keys "$1"
    sleep 0.5
}
walkGone() { # waits until the walk's window is hidden, 5 s at most, and a moment more
    for _ in $(seq 50); do
        [[ -z $(xdotool search --onlyvisible --name '^逐步演示$' 2>/dev/null || true) ]] && break
        sleep 0.1
    done
    sleep 0.5
}

# The walk by the keyboard alone, as a person types it: opened from TH's
# menu by its access key, to its last step, closed with Esc. The keys typed
# straight after go to TH again, which copies its text, even while the
# walk is still on its way out (Wine with no window manager takes a while
# to hide a window).
click "${TH_AT[@]}"
fromTHsMenu z
keys End
keys Escape ctrl+a ctrl+c
walkGone
check "Esc closes the walk and hands the keys back to TH" 'ab*c+' "$(xclip -o -selection clipboard 2>/dev/null || true)"

# The practice by the keyboard alone: 练习 from TH's menu by its access key,
# a new problem (H), typed into TZ and converted, and Esc back to TH, which
# copies the new problem's postfix form.
fromTHsMenu l
keys h
keys Escape ctrl+a ctrl+c
walkGone
practised=$(xclip -o -selection clipboard 2>/dev/null || true)
[[ $practised =~ ^[[:alnum:]+*/%-]+$ && $practised != 'ab*c+' ]] && newProblem=converted || newProblem="not converted: $practised"
check "H in the practice converts a new problem, and Esc hands the keys back to TH" converted "$newProblem"

# TH's menu from the keyboard, as a person opens it: Shift+F10 and the
# menu key, each then choosing an entry by its access key. The menu key
# copies this program's step table; Shift+F10 opens the quiz (K), where 1
# answers the first question, and Esc hands the keys back to TH.
click "${TH_AT[@]}"
printf 'clipboard-was-not-set' | xclip -selection clipboard >/dev/null 2>&1
keys Menu
sleep 0.5
keys b
sleep 0.3
check "the menu key opens TH's menu" '中缀表达式' \
    "$(xclip -o -selection clipboard 2>/dev/null | head -1 | grep -o '^中缀表达式' || true)"
click "${TH_AT[@]}"
keys shift+F10
sleep 0.5
keys k
sleep 0.5
keys 1 Escape ctrl+a ctrl+c
walkGone
quizzed=$(xclip -o -selection clipboard 2>/dev/null || true)
[[ $quizzed =~ ^[[:alnum:]+*/%-]+$ ]] && quiz=answered || quiz="not answered: $quizzed"
check "Shift+F10 opens TH's menu, K the quiz, 1 answers, and Esc hands the keys back to TH" answered "$quiz"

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

finish
