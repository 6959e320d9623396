#!/usr/bin/env bash
# The console edition in the real window, by the keyboard alone, as a new player meets it: every
# options page, the intro, the first levels (one with two soaps to choose between), the pause
# card's retry, the restart question, the help, the result card's way back to the level select,
# the hidden sequence's secrets spent on the second chapter, and an online button whose account
# check fails.
# Usage: console_trip_test.sh PATH/TO/kelvarin PATH/TO/level-server PATH/TO/saved-document
game=$1
level_server=$2
saved_document=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
stage_width=1280 stage_height=720
data="$work/data"

# Right Shift and right Alt by their key codes: xdotool's names press the left ones too.
right_trigger=62
right_alt=108
# Keys one after another, each followed by a pause (0.4 s unless `pause` says otherwise).
press() { for key in "$@"; do xdotool key "$key"; sleep "${pause:-0.4}"; done; }
right_stick() { xdotool keydown $right_alt; sleep 0.15; xdotool key "$1"; sleep 0.15; xdotool keyup $right_alt; sleep 0.3; }

# The water above the board shows through clear (light) or under a popup's dimmer (dark).
water='640 -690'
dimmed='r < 100 && g < 130'
clear='r > 90 && g > 180'
wait_dimmed() { wait_colour $water "$dimmed" || fail "no popup over the screen: $1"; }
wait_clear() { wait_colour $water "$clear" || fail "a popup is still open: $1"; }
# Slides the chosen soap with an arrow and waits until it comes to rest.
# A tutorial card that a slide brings up is closed with A first.
slide() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 2.2
    for _ in $(seq 4); do
      wait_colour $water "$dimmed" 1 || break
      grep -q "LevelComplete level_index=$level " "$work/out" && break
      sleep 0.8
      press Return
      sleep 1.2
    done
  done
}
level=1
solved() { wait_log "LevelComplete level_index=$1 " 1 30; }
# A on any tutorial card that opens over a level that has just started, until the board is clear.
close_cards() {
  local calm=0
  sleep 3  # the board opens, then its cards
  for _ in $(seq 20); do
    if wait_colour $water "$clear" 1; then
      calm=$((calm + 1))
      [ "$calm" -ge 3 ] && return 0
    else
      calm=0
      press Return
    fi
    sleep 0.8
  done
  fail "the tutorial cards do not close"
}
# A on the result card (the first press may only hurry its tally) until the next level starts.
next_level() {
  level=$1
  for _ in $(seq 5); do grep -q "LevelStart level_index=$1\$" "$work/out" && break; press Return; sleep 1.5; done
  wait_log "LevelStart level_index=$1\$" 1
}

start_server "$work/levels.db"
open_display 1400x900
start_game "$data" --console --screen 1280x720 --server "$server_url"
xdotool mousemove --window "$window" 20 20  # the keys go to the window under the pointer
shot console-trip-menu

# Every options page, from the options button above play.
press Up Up Return
sleep 1.5
shot console-trip-options
press Down Down Down Down Return
sleep 1.5
shot console-trip-rumble
press Down Return b
press Down Return
sleep 1.5
shot console-trip-saved-games
press Return
sleep 1.5
shot console-trip-saved-games-slots
press b b Down Down Down Return
sleep 1.5
shot console-trip-language
press b b
sleep 1.5
shot console-trip-options-closed

# Play: the intro's panels, then the first level's tutorial card.
press Down Down Return
sleep 2.5  # the cover opens and the first panel slides in
shot console-trip-intro
for _ in $(seq 8); do grep -q 'LevelStart level_index=1' "$work/out" && break; press Return; sleep 1.6; done
wait_log 'LevelStart level_index=1' 1
wait_dimmed "the first level's tutorial card"
shot console-trip-tutorial
press Return
wait_clear "the tutorial card"
shot console-trip-level-1
# The pause card, and its retry.
press Escape
wait_dimmed "the pause card"
shot console-trip-pause
press Down Return
wait_clear "the pause card after its retry"
sleep 1
# The restart question, answered no.
press y
wait_dimmed "the restart question"
shot console-trip-restart
press b
wait_clear "the restart question"
slide Down Right
solved 1
# The retry counts as the level's second try.
wait_log 'LevelComplete level_index=1 .*retries=2' 1
shot console-trip-result-1
next_level 2
close_cards
slide Down Right Down
solved 2
next_level 3
close_cards
# The help question, answered yes: the hint's arrow shows.
press x
wait_dimmed "the help question"
shot console-trip-help
press Return
wait_clear "the help question"
sleep 1
shot console-trip-hint
slide Up Left Right Up
solved 3
next_level 4
close_cards
# Two soaps: A and B choose between them, the red first.
slide Down Up
press a
slide Down
press b
slide Right
press a
slide Down
press b
slide Down
press a
shot console-trip-two-soaps
slide Left
solved 4
sleep 5  # the soaps fly off and the tally ends on the next button
shot console-trip-result-4
# Left reaches the menu button beside next: the level select, not level 5.
press Left Return
sleep 3
grep -q 'LevelStart level_index=5$' "$work/out" && fail "left then A on the result card started level 5"
shot console-trip-level-select
# The hidden sequence, keyed on the level select, grants 100 secrets whatever the keys do there
# (its triggers go to the closed second chapter, whose lock A opens and B closes).
pause=0.8 press Up Down Up Down Left Left Right Right Shift_L $right_trigger a b Shift_L $right_trigger x y
expect 100 PurchasedStars
# On the second chapter's lock: A opens its popup, A there spends 10 secrets on the chapter.
press Return
sleep 1
shot console-trip-unlock-chapter
press Return
sleep 2
expect true chapter=2 unlocked
expect 10 SpentStars
shot console-trip-chapter-2-open
# The opened page takes the focus on its first level, which A plays.
press Return
wait_log 'LevelStart level_index=21$' 1
stop_game

# An online button whose account check fails leads back to the main menu, with the error shown.
KEL_CONSOLE_ACCOUNT=fail start_game "$data" --console --screen 1280x720 --server "$server_url"
xdotool mousemove --window "$window" 20 20
press Down Return
wait_log 'EnsureNetworkServiceAccountAvailable failed' 1
sleep 0.5
shot console-trip-account-failed
# The host's notice: an ink panel over the picture's bottom; behind it, the main menu again.
wait_colour 640 -30 'r < 80 && g < 80 && b < 110' 3 || fail "the account check's error is not shown"
wait_colour 640 -260 'r > 235 && g > 225 && b > 180' 3 || fail "the main menu is not shown after the failed check"
stop_game
echo "ok"
