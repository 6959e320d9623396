#!/usr/bin/env bash
# A new player's trip through the menus in the real window, by the mouse and the back key alone:
# the first level and its result, the next level, back to the level select, a fling to the locked
# second chapter and its popup, every option and a reset. A tap on what lies under a popup stays
# with the popup, and the back key closes the topmost thing on each screen.
# Usage: menus_trip_test.sh PATH/TO/kelvarin PATH/TO/saved-document
game=$1
saved_document=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
data="$work/data"

# The colour's channels at a stage point, "R G B" in decimal.
rgb() { local c; c=$(colour_at "$1" "$2"); printf '%d %d %d' "0x${c:1:2}" "0x${c:3:2}" "0x${c:5:2}"; }
# True when the point is strongly of one hue: red, green, yellow or white.
is() {
  local r g b
  read -r r g b <<<"$(rgb "$2" "$3")"
  case $1 in
    red) [ "$r" -gt 200 ] && [ "$g" -lt 130 ] ;;
    yellow) [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 110 ] ;;
    white) [ "$r" -gt 225 ] && [ "$g" -gt 225 ] && [ "$b" -gt 225 ] ;;
    pink) [ "$r" -gt 200 ] && [ "$b" -gt 150 ] && [ "$g" -lt 180 ] ;;
  esac
}
# The same, waiting up to ten seconds for it: screens and popups take their time on a busy machine.
until_is() {
  for _ in $(seq 40); do
    is "$@" && return 0
    sleep 0.25
  done
  return 1
}
back() { xdotool key Escape; sleep "${1:-2}"; }
# Stage points: the options' close button, the chapter lock, the unlock popup's title ribbon.
close_x="600 -987"
lock="320 -470"

open_display
start_game "$data"
shot menu

# The first level, its result, and a tap under the result card.
click 360 -600 3          # Play: the intro first, each panel with its button
for _ in $(seq 10); do
  grep -q "analytics: LevelStart" "$work/out" && break
  click 566 -184 2.5
done
wait_log "analytics: LevelStart" 1
sleep 4
click 360 -568 2          # the tip goes
drag 2 3 1 0
drag 4 3 0 1
wait_log "analytics: LevelComplete" 1 30
sleep 4
shot result
click 150 -77 2           # the level's back button, under the card
is white 360 -568 || fail "a tap under the result card went through"
expect DoneFoundBubble "level=0_0" status
click 471 -276 4          # Next: the second level
wait_log "analytics: LevelStart" 2
shot level-2-card
back 3                    # the back key leaves the level for the level select
shot level-select
until_is yellow 280 -690 || fail "the back key did not lead to the level select with 1-2 next"

# A fling to the second chapter, its lock and popup.
swipe 600 -500 150 -500
sleep 1.5
shot chapter-2
until_is yellow $lock || fail "the fling did not show the locked second chapter"
click $lock 2
shot unlock-popup
click 87 -80 2            # the level select's back button, under the popup
is pink 250 -880 || fail "a tap under the open-a-chapter popup went through"
back                      # the back key closes the popup...
until_is yellow $lock || fail "the back key did not close the open-a-chapter popup"
back 3                    # ...and then leaves the level select
shot menu-again
until_is yellow 500 -590 || fail "the back key did not lead from the level select to the main menu"

# Every option.
click 620 -1060 2
shot options
click 160 -838 1          # music off
click 279 -838 1          # sound off
expect false music
expect false sound
click 160 -838 1
click 279 -838 1
expect true music
expect true sound
click 479 -838 2          # the language page
shot languages
click 226 -719 2          # Deutsch, and the page closes
expect German Language
shot options-german
click 479 -838 2
click 226 -825 2          # English again
expect English Language
click 360 -537 2          # write to us: the desktop's mail opener
wait_log "mailto:" 1
click 360 -421 2          # the editor's tips again
click 360 -304 2          # reset: the question
click $close_x 2          # the options' close button, under the question
shot reset-question
is pink 180 -822 || fail "a tap under the reset question went through"
back                      # the back key answers no
until_is red $close_x || fail "the back key closed more than the reset question"
click 360 -304 2
click 228 -374 3          # yes: the campaign starts over
expect NextPlayable "level=0_0" status
shot after-reset
back                      # and the back key closes the options
until_is yellow 500 -590 || fail "the back key did not close the options"
stop_game
echo "ok"
