#!/usr/bin/env bash
# Starts the real game on a virtual display of its own: it opens a window, hands a second start's
# link to the running game, quits with 0 on SIGTERM and SIGINT, and says in one line when there is
# no display at all. Usage: program_test.sh PATH/TO/kelvarin
set -u
game=$1
work=$(mktemp -d)
xvfb=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# No display: one line, non-zero.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/none" 2>&1); rc=$?
[ "$rc" -ne 0 ] || fail "started without a display"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "more than one line without a display: $out"

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy

start() {
  "$game" --data-dir "$work/data" >"$work/out" 2>&1 &
  game_pid=$!
  for _ in $(seq 100); do
    xdotool search --name '^Kelvarin$' >/dev/null 2>&1 && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$work/out"
  fail "no window appeared"
}
stop() {
  kill "-$1" "$game_pid"
  # A game that does not quit within 30 s has failed; it is ended so the test cannot hang.
  for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && kill -KILL "$game_pid"
  wait "$game_pid"; rc=$?
  game_pid=""
  [ "$rc" -eq 0 ] || { cat "$work/out"; fail "exit $rc after SIG$1"; }
}

start
[ -n "${KEL_SCREENSHOT:-}" ] && sleep 1 && import -window root "$KEL_SCREENSHOT"
timeout 30 "$game" --data-dir "$work/data" "kelvarin://level?abc" >"$work/second" 2>&1 || fail "the second start failed"
grep -q "already running" "$work/second" || fail "the second start did not hand over: $(cat "$work/second")"
kill -0 "$game_pid" || fail "the first game ended"
stop TERM
start
stop INT
echo "ok"
