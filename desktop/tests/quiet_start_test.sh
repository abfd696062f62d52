#!/usr/bin/env bash
# Starts velm in a window on a virtual X display, where the host has no
# sound card, and checks what it says: one line when there is no sound, one
# line for what started, nothing from the host's libraries; with --verbose
# it also lists the module files; headless, --run-for ends it.
# Usage: quiet_start_test.sh VELM
set -uo pipefail

velm=$1
readonly skip=77
if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (scripts/bootstrap installs it)"
    exit $skip
fi

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do sed "s|^|  $(basename "$log"): |" "$log"; done
    exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 100; ++i)); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

# The sound output is left to the host: without a card its library fails.
# What that library keeps when it fails is its own business, not this test's.
run_velm() {
    ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software timeout 120 "$velm" --root "$work/root" --run-for 1 "$@" \
        >"$work/out.log" 2>"$work/err.log"
}

run_velm || fail "velm ended with status $?"
grep -q "^ALSA lib" "$work/err.log" && fail "the sound library's reports reached the terminal"
lines=$(grep -c "" "$work/out.log")
started=$(grep -c "^velm: showing the desktop in a window (close it to quit) on .*: the program manager" "$work/out.log")
no_sound=$(grep -c "^velm: no sound" "$work/out.log")
((started == 1)) || fail "no one line that says what started"
((lines == 1 + no_sound && no_sound <= 1)) || fail "velm said more than what started and whether there is sound"
[[ -s $work/err.log ]] && fail "velm wrote to standard error"

# Headless, it says what runs and ends when the time is up.
run_velm --headless || fail "velm --headless ended with status $?"
grep -q "^velm: running headless on .*: the program manager" "$work/out.log" || fail "headless, no line says what runs"

run_velm --verbose || fail "velm --verbose ended with status $?"
grep -q "WINWORD.EXE" "$work/out.log" && grep -q " loaded$" "$work/out.log" ||
    fail "--verbose does not list the module files and the libraries that load"
echo "PASS"
