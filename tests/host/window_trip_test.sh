#!/usr/bin/env bash
# A new player's first trip in the real window, by the mouse alone: the game boots, Play leads
# through the intro to the first level, which is solved with two drags; the game is closed at
# once, and the next start shows the level solved. Usage: window_trip_test.sh PATH/TO/kelvarin
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"

open_display
start_game "$work/data"
click 360 -600 3          # Play, and the intro opens
shot intro
for _ in 1 2 3 4; do
  click 566 -184 2.5      # each panel's continue button
done
sleep 3
shot tip
click 360 -568 2          # the first tip goes
drag 2 3 1 0              # the soap slides East
drag 4 3 0 1              # and South onto its dish
sleep 4                   # the result
shot result
stop_game

start_game "$work/data"
click 360 -600 3          # Play now leads to the level select
shot level-select
[ -f "$work/data/data.data" ] || fail "nothing was saved"
# The first level's button shows it done: its picture is the aqua done bubble, not the yellow
# next-playable one. Look at the button's middle.
colour=$(colour_at 165 -709)
stop_game
echo "level 1 button colour $colour"
# Done is an aqua bubble: little red, much green and blue (next playable is yellow, locked grey).
read -r r g b <<<"$(printf '%d %d %d' "0x${colour:1:2}" "0x${colour:3:2}" "0x${colour:5:2}")"
[ "$r" -lt 190 ] && [ "$g" -gt 190 ] && [ "$b" -gt 220 ] ||
  fail "the first level does not show as done after a restart (colour $colour)"
echo "ok"
