#!/usr/bin/env bash
# Starts velm in a window on a virtual X display, moves the real mouse into
# the stand-in's document, types there with xdotool, and checks through the
# program's own screenshots that the typed text was drawn; inserts a disk
# into drive A: from the Drive A: window's menu; then checks that velm quit
# cleanly. Usage: xvfb_typing_test.sh VELM PNG_REGION_DIFF
set -uo pipefail

velm=$1
region_diff=$2
readonly skip=77
# The first line of an empty document in the stand-in's window, below its
# menu bar and two toolbars, where the typed text must stand (screen pixels
# of the 800x600 desktop).
readonly text_box=(8 100 300 126)
readonly least_text_pixels=40
readonly typed="Hello Xvfb"
# The Disk menu of the Drive A: window in the screen's bottom right corner.
readonly disk_menu=(578 556)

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

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for_file "$work/display" 100 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

cat >"$work/script.txt" <<SCRIPT
settle 1000
screenshot $work/empty.png
wait 3000
settle 1000
screenshot $work/typed.png
quit
SCRIPT

SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 timeout 120 "$velm" --root "$work/root" --script "$work/script.txt" >"$work/velm.log" 2>&1 &
velm_pid=$!
wait_for_file "$work/empty.png" 900 || fail "velm wrote no first screenshot"

window=$(xdotool search --name '^VELM$' | head -n1)
[[ -n $window ]] || fail "no window called VELM on $DISPLAY"
xdotool mousemove --window "$window" 300 200 click 1 || fail "xdotool could not click"
xdotool type --delay 40 "$typed" || fail "xdotool could not type"
# Disk, then I for "Insert disk".
xdotool mousemove --window "$window" "${disk_menu[@]}" click 1 key i || fail "xdotool could not open the Disk menu"

wait "$velm_pid"
status=$?
velm_pid=""
[[ $status -eq 0 ]] || fail "velm ended with status $status"
[[ -s $work/typed.png ]] || fail "velm wrote no second screenshot"
[[ -L $work/root/drive_a ]] || fail "the Disk menu put no disk into drive A:"

read -r inside outside < <("$region_diff" "$work/empty.png" "$work/typed.png" "${text_box[@]}") ||
    fail "the screenshots could not be compared"
echo "pixels changed: $inside where the text stands, $outside elsewhere"
((inside >= least_text_pixels)) || fail "the typed text was not drawn in the document ($inside pixels changed)"
echo "PASS"
