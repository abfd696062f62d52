#!/usr/bin/env bash
# Starts velm in a window on a virtual X display and drives it with the real
# mouse and keyboard (xdotool), checking each step through the program's own
# screenshots: text typed into the stand-in's document is drawn; after a
# click on the break reminder's icon the keys go to the icon, not into the
# document; closing the stand-in with that text unsaved puts up the
# question, and Cancel keeps the text; the stand-in closed for good is
# started again from the program manager; the program manager's Disk menu
# inserts a disk; velm quits cleanly. The script and this test hand over to
# each other through files (the script's `await`).
# Usage: xvfb_typing_test.sh VELM PNG_REGION_DIFF
set -uo pipefail

velm=$1
region_diff=$2
readonly skip=77
# The first line of an empty document in the stand-in's window, below its
# menu bar and two toolbars, where the typed text must stand (screen pixels
# of the 800x600 desktop).
readonly text_box=(8 100 300 126)
readonly least_text_pixels=40
# Where the question about unsaved changes comes up, and how much of it
# must show there.
readonly question_box=(200 200 600 400)
readonly least_question_pixels=2000
readonly typed="Hello Xvfb"
# The break reminder's icon in the bottom left corner, and the program
# manager at the right edge: its caption and its icon of the word processor.
readonly reminder_icon=(32 554)
readonly shell_caption=(700 170)
readonly shell_word_icon=(651 222)
# The stand-in's window, which goes when it closes and comes back.
readonly word_box=(0 0 600 420)
readonly least_window_pixels=20000

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/bootstrap installs it)"
        exit $skip
    fi
done

work=$(mktemp -d)
xvfb_pid=""
velm_pid=""
cleanup() {
    [[ -n $velm_pid ]] && kill "$velm_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [[ -f $work/velm.log ]] && sed 's/^/  velm: /' "$work/velm.log"
    exit 1
}

# Waits up to $2 tenths of a second for the file $1 to be non-empty.
wait_for_file() {
    for ((i = 0; i < $2; ++i)); do
        [[ -s $1 ]] && return 0
        sleep 0.1
    done
    return 1
}

# Lets the script go on past `await $work/$1`, then waits for its next
# screenshot $work/$2.
hand_over() {
    echo done >"$work/$1"
    wait_for_file "$work/$2" 600 || fail "velm wrote no screenshot $2"
}

# Prints the pixels changed inside and outside a box between two screenshots.
changed() {
    "$region_diff" "$work/$1" "$work/$2" "${@:3}" || fail "the screenshots $1 and $2 could not be compared"
}

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for_file "$work/display" 100 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

cat >"$work/script.txt" <<SCRIPT
settle 1000
screenshot $work/empty.png
await $work/typed
settle 1000
screenshot $work/typed.png
await $work/icon
settle 1000
screenshot $work/icon.png
await $work/closing
settle 1000
screenshot $work/question.png
await $work/cancelled
settle 1000
screenshot $work/kept.png
await $work/closed
settle 1000
screenshot $work/closed.png
await $work/restarted
settle 2000
screenshot $work/restarted.png
await $work/inserted
settle 1000
quit
SCRIPT

SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 timeout 170 "$velm" --root "$work/root" --script "$work/script.txt" >"$work/velm.log" 2>&1 &
velm_pid=$!
wait_for_file "$work/empty.png" 900 || fail "velm wrote no first screenshot"

window=$(xdotool search --name '^VELM$' | head -n1)
[[ -n $window ]] || fail "no window called VELM on $DISPLAY"

xdotool mousemove --window "$window" 300 200 click 1 || fail "xdotool could not click"
xdotool type --delay 40 "$typed" || fail "xdotool could not type"
hand_over typed typed.png
read -r inside outside < <(changed empty.png typed.png "${text_box[@]}")
echo "typing: $inside pixels changed where the text stands, $outside elsewhere"
((inside >= least_text_pixels)) || fail "the typed text was not drawn in the document ($inside pixels changed)"

# A click on the icon opens its system menu; Escape closes it. The keys
# typed then are the icon's: the document stays as it was.
xdotool mousemove --window "$window" "${reminder_icon[@]}" click 1 || fail "xdotool could not click the icon"
xdotool key Escape || fail "xdotool could not press Escape"
xdotool type --delay 40 "qqqqqqqq" || fail "xdotool could not type"
hand_over icon icon.png
read -r inside outside < <(changed typed.png icon.png "${text_box[@]}")
echo "typing after the icon: $inside pixels changed where the text stands"
((inside < least_text_pixels)) || fail "keys typed after clicking the icon went into the document ($inside pixels)"

xdotool mousemove --window "$window" 300 200 click 1 key alt+F4 || fail "xdotool could not press Alt+F4"
hand_over closing question.png
read -r inside outside < <(changed typed.png question.png "${question_box[@]}")
echo "closing: $inside pixels changed where the question stands, $outside elsewhere"
((inside >= least_question_pixels)) || fail "closing the stand-in with unsaved text asked nothing"

xdotool key Escape || fail "xdotool could not press Escape"
hand_over cancelled kept.png
read -r inside outside < <(changed typed.png kept.png "${text_box[@]}")
echo "cancelled: $inside pixels changed where the text stands, $outside elsewhere"
((inside < least_text_pixels)) || fail "the typed text is gone after Cancel"
read -r inside outside < <(changed typed.png kept.png "${question_box[@]}")
((inside < least_question_pixels / 4)) || fail "the question or the stand-in changed after Cancel ($inside pixels)"

# Closed for good (No: do not save), the stand-in comes back from the program manager.
xdotool key alt+F4 sleep 0.5 key n || fail "xdotool could not close the stand-in"
hand_over closed closed.png
read -r inside outside < <(changed kept.png closed.png "${word_box[@]}")
echo "closed: $inside pixels changed where the stand-in stood"
((inside >= least_window_pixels)) || fail "the stand-in did not close"
xdotool mousemove --window "$window" "${shell_word_icon[@]}" click --repeat 2 --delay 80 1 ||
    fail "xdotool could not double-click the program manager's icon"
hand_over restarted restarted.png
read -r inside outside < <(changed closed.png restarted.png "${word_box[@]}")
echo "started again: $inside pixels changed where the stand-in stands"
((inside >= least_window_pixels)) || fail "the program manager did not start the stand-in again"

# The program manager's Disk menu: Alt+D, then I for "Insert disk".
xdotool mousemove --window "$window" "${shell_caption[@]}" click 1 key alt+d key i ||
    fail "xdotool could not open the Disk menu"
echo done >"$work/inserted"

wait "$velm_pid"
status=$?
velm_pid=""
[[ $status -eq 0 ]] || fail "velm ended with status $status"
[[ -L $work/root/drive_a ]] || fail "the Disk menu put no disk into drive A:"
echo "PASS"
