#!/usr/bin/env bash
# Starts velm headless with a long wait, sends it SIGTERM once it is up,
# and checks that it stops at once and cleanly. Usage: stop_signal_test.sh VELM
set -uo pipefail

velm=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    sed 's/^/  velm: /' "$work/velm.log"
    exit 1
}

printf 'screenshot %s\nwait 600000\n' "$work/up.png" >"$work/script.txt"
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
echo "PASS"
