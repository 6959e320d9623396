#!/usr/bin/env bash
# A new player's adverts and rewards in the real window, by the mouse alone, from a first start:
# the main menu's banner; a hint bought with secrets that a video first earned; two levels
# skipped in a row for videos; a hint bought with a video; ten secrets from two more videos open
# the second bathroom; and the eighth level start brings an interstitial, which a tap closes.
# What the game stored is read back after each step.
# Usage: adverts_trip_test.sh PATH/TO/kelvarin PATH/TO/saved-document
game=$1
saved_document=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"

readonly kClip=6.5  # the rewarded clip's five seconds, its end reported, the reward counted
data="$work/data"

# The colour's channels, "R G B", in decimal.
channels() { printf '%d %d %d' "0x${1:1:2}" "0x${1:3:2}" "0x${1:5:2}"; }
interstitials() { grep -c 'ShowEngineNetInterstitial True' "$work/out"; }

# Stage points of what the player taps.
readonly kMiddle="360 -568" kHelp="569 -80" kBack="148 -80"
readonly kShowMe="360 -374" kWatchVideo="360 -267" kWatch="360 -293" kClose="603 -898"
readonly kMenu="249 -276" kSecretsBubble="271 -1068" kLock="360 -489"
level_button() {  # the level select's button of a level from 1, on the page shown
  local column=$((($1 - 1) % 4)) row=$((($1 - 1) / 4))
  echo "$(awk -v c=$column 'BEGIN { print 167 + 129.5 * c }') $(awk -v r=$row 'BEGIN { print -706 + 119.5 * r }')"
}
# Level starts are counted as the game reports them; the board then opens.
starts=0
started() {
  starts=$((starts + 1))
  wait_log "analytics: LevelStart" $starts 30
  sleep 3
}
# A level started from the level select, its first tip closed.
start_level() {
  click $(level_button "$1") 0.5
  started
  click $kMiddle 1.5
}

open_display
start_game "$data"
shot 01-main-menu
# The banner along the top edge: the house advert's pink strip, not the menu's sky.
read -r r g b <<<"$(channels "$(colour_at 600 -1126)")"
[ "$r" -gt 240 ] && [ "$b" -gt 220 ] && [ "$g" -lt 235 ] || fail "no banner on the main menu ($r $g $b)"

# The first level, through the intro: level start 1.
click 360 -600 3
# Each panel of the intro waits for its button; the level starts after the last.
for _ in $(seq 10); do
  grep -q "analytics: LevelStart" "$work/out" && break
  click 566 -184 2.5
done
started
click $kMiddle 2
drag 2 3 1 0
drag 4 3 0 1
wait_log "analytics: LevelComplete" 1
sleep 6  # the soaps fly off, the result shows and tallies
shot 02-first-level-solved
click $kMenu 3
shot 03-level-select
expect NextPlayable level=0_1 status
expect NextUnlockable level=0_2 status

# Level 2 (start 2): help costs five secrets, which a video in the secrets shop brings.
start_level 2
click $kHelp 1.5
shot 04-help-shop
click $kShowMe 1.5
shot 05-secrets-shop
click $kWatch 1.5
shot 06-rewarded-clip
sleep $kClip
shot 07-secrets-shop-after-clip
expect 5 PurchasedStars
click $kClose 1.5
shot 08-help-shop-with-five
click $kShowMe 2
shot 09-hint-for-secrets
expect 5 SpentStars
expect true level=0_1 helpBought
click $kBack 3

# Levels 3 and 4 skipped in a row, each for a video (starts 3 and 4).
for level in 3 4; do
  click $(level_button $level) 1.5
  shot "10-skip-level-$level"
  click $kWatch 1
  sleep $kClip
  started
  shot "11-skipped-into-level-$level"
  expect NextPlayable level=0_$((level - 1)) status
  expect NextUnlockable level=0_$level status
  [ $level = 3 ] && click $kBack 3
done
click $kMiddle 1.5

# Level 4's hint for a video.
click $kHelp 1.5
click $kWatchVideo 1
sleep $kClip
shot 12-hint-for-a-video
expect true level=0_3 helpBought
expect 5 SpentStars
click $kBack 3

# Ten secrets from the secrets bubble, two videos, then the second bathroom opened for them.
click $kSecretsBubble 1.5
shot 13-secrets-shop-on-level-select
for _ in 1 2; do
  click $kWatch 1
  sleep $kClip
done
expect 15 PurchasedStars
click $kClose 2
swipe 620 -600 100 -600
sleep 1
shot 14-second-bathroom-locked
click $kLock 1.5
shot 15-open-the-bathroom
click $kWatch 5
shot 16-second-bathroom-open
expect 15 SpentStars
expect true chapter=2 unlocked
expect NextPlayable level=1_0 status
# The first level's button shows through where the curtains hung: yellow, ready to play (looked
# at beside its number).
read -r r g b <<<"$(channels "$(colour_at 143 -685)")"
[ "$r" -gt 200 ] && [ "$g" -gt 140 ] && [ "$b" -lt 140 ] ||
  fail "the opened bathroom still shows its lock ($r $g $b)"

# Starts 5 to 7 of its first level show no advert; the eighth shows one, which a tap closes.
for start in 5 6 7; do
  start_level 1
  click $kBack 3
done
[ "$(interstitials)" = 0 ] || fail "an interstitial came before the eighth level start"
expect 1 Lives
click $(level_button 1) 0.5
started
wait_log 'ShowEngineNetInterstitial True' 1
sleep 1
shot 17-interstitial
[ "$(interstitials)" = 1 ] || fail "the eighth level start showed more than one interstitial"
expect 7 Lives
# The card dims the whole screen, the banner's edge too, until a tap closes it.
read -r r g b <<<"$(channels "$(colour_at 360 -1126)")"
[ "$r" -lt 120 ] || fail "no advert covers the screen ($r $g $b)"
click $kMiddle 2
read -r r g b <<<"$(channels "$(colour_at 360 -1126)")"
[ "$r" -gt 200 ] || fail "the advert did not close at a tap ($r $g $b)"
shot 18-after-interstitial
# Input is back: the level's tip goes at a tap, and its back button leads to the level select.
click $kMiddle 1.5
click $kBack 3
shot 19-level-select-at-the-end
read -r r g b <<<"$(channels "$(colour_at 143 -685)")"
[ "$r" -gt 200 ] && [ "$g" -gt 140 ] && [ "$b" -lt 140 ] ||
  fail "the level's back button did not lead to the level select ($r $g $b)"
stop_game
echo "ok"
