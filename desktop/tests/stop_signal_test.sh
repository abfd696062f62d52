#!/usr/bin/env bash
# Starts velm headless, types into the stand-in's document, sends SIGTERM
# once it is up, and checks that it stops at once and cleanly, keeping the
# unsaved text for the next start. Usage: stop_signal_test.sh VELM
set -uo pipefail

velm=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    sed 's/^/  velm: /' "$work/velm.log"
    exit 1
}

# A click into the stand-in's document, text typed there, then a long wait.
printf 'settle 500\nclick 300 200\ntype Unsaved words\nsettle 500\nscreenshot %s\nwait 600000\n' "$work/up.png" \
    >"$work/script.txt"
timeout 120 "$velm" --headless --root "$work/root" --script "$work/script.txt" >"$work/velm.log" 2>&1 &
pid=$!
for ((i = 0; i < 900; ++i)); do
    [[ -s $work/up.png ]] && break
    sleep 0.1
done
[[ -s $work/up.png ]] || fail "velm did not come up"
kill -TERM "$pid"
wait "$pid"
status=$?
[[ $status -eq 0 ]] || fail "velm ended with status $status after SIGTERM"
grep -q "stopping (signal 15)" "$work/velm.log" || fail "velm did not say why it stopped"
kept=$(find "$work/root/drive_c" -ipath '*/winword/recover/doc1.doc')
[[ -s $kept ]] || fail "the unsaved text was not kept for the next start"
echo "PASS"
