#!/usr/bin/env bash
# A new player's first trip in the real window, by the mouse alone: the game boots, Play leads
# through the intro to the first level, which is solved with two drags; the game is closed at
# once, and the next start shows the level solved. Usage: window_trip_test.sh PATH/TO/kelvarin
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
# With KEL_SCREENSHOTS set to a folder, a picture of the screen at each step lands there.
shot() { [ -n "${KEL_SCREENSHOTS:-}" ] && import -window root "$KEL_SCREENSHOTS/$1.png"; true; }
fail() {
  echo "FAIL: $*"
  [ -n "${KEL_SCREENSHOT:-}" ] && import -window root "$KEL_SCREENSHOT"
  exit 1
}

Xvfb -displayfd 3 -nolisten tcp -screen 0 1200x1600x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy LANG=en_US.UTF-8 LC_ALL=

start() {
  "$game" --data-dir "$work/data" >"$work/out" 2>&1 &
  game_pid=$!
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Kelvarin$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$work/out"; fail "no window appeared"; }
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 6  # the boot screen, then the main menu's cover opens
}
stop() {
  kill -TERM "$game_pid"
  for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$game_pid" || fail "the game did not quit cleanly"
  game_pid=""
}
# A stage point (x from the left, y from minus the height at the top to 0 at the bottom) as a
# window pixel: the stage's height fills the window, its middle sits in the window's middle.
pixel() { awk -v sx="$1" -v sy="$2" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" \
  'BEGIN { s = h / 1136; printf "%d %d", x + w / 2 + (sx - 360) * s, y + (sy + 1136) * s }'; }
click() { xdotool mousemove $(pixel "$1" "$2") click 1; sleep "${3:-1}"; }
# A drag from the middle of a board cell, a cell's length in a direction (dx, dy in cells).
drag() {
  local sx sy
  sx=$(awk -v c="$1" 'BEGIN { print 95.85 + 88 * c }')
  sy=$(awk -v r="$2" 'BEGIN { print -919 + 88 * r }')
  xdotool mousemove $(pixel "$sx" "$sy") mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $(pixel "$(awk -v a="$sx" -v d="$3" -v k=$step 'BEGIN { print a + d * 15 * k }')" \
      "$(awk -v a="$sy" -v d="$4" -v k=$step 'BEGIN { print a + d * 15 * k }')")
    sleep 0.02
  done
  xdotool mouseup 1
  sleep 2.5
}

start
click 360 -600 3          # Play, and the intro opens
shot intro
for _ in 1 2 3 4; do
  click 566 -250 2.5      # each panel's continue button
done
sleep 3
shot tip
click 360 -568 2          # the first tip goes
drag 2 3 1 0              # the soap slides East
drag 4 3 0 1              # and South onto its dish
sleep 4                   # the result
shot result
stop

start
click 360 -600 3          # Play now leads to the level select
shot level-select
[ -f "$work/data/data.data" ] || fail "nothing was saved"
# The first level's button shows it done: its picture is the aqua done bubble, not the yellow
# next-playable one. Look at the button's middle.
read -r bx by <<<"$(pixel 165 -700)"
colour=$(import -window root -crop 1x1+"$bx"+"$((by - 10))" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}')
stop
echo "level 1 button colour $colour"
# Done is an aqua bubble: little red, much green and blue (next playable is yellow, locked grey).
read -r r g b <<<"$(printf '%d %d %d' "0x${colour:1:2}" "0x${colour:3:2}" "0x${colour:5:2}")"
[ "$r" -lt 190 ] && [ "$g" -gt 190 ] && [ "$b" -gt 220 ] ||
  fail "the first level does not show as done after a restart (colour $colour)"
echo "ok"
