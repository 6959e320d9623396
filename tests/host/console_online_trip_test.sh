#!/usr/bin/env bash
# The console's online levels in the real window, by the keyboard alone, against a level server
# on this machine: the online button leads to the top ten, the right trigger to the newest
# levels, A plays the newest one, two slides solve it and A on its result likes it; then a level
# with a liquid soap, whose squirt cleans the dust beside it before two slides solve it. The server
# then counts one play and one like of the first and one play of the second.
# Usage: console_online_trip_test.sh PATH/TO/kelvarin PATH/TO/level-server
game=$1
level_server=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
stage_width=1280 stage_height=720
# Right Shift by its key code: xdotool's Shift_R also presses Left Shift, the other trigger.
right_trigger=62

start_server "$work/levels.db"
# Another player uploads two levels: one with a liquid soap, then the campaign's first board, a
# soap that slides twice.
user=$(ask Register | grep -o 'userID="[^"]*"' | cut -d'"' -f2)
[ -n "$user" ] || fail "no player from the server"
ask Upload "userID=$user" "levelName=Squirt Alley" "file=$here/liquid_soap.xml" | grep -q levelID ||
  fail "the liquid soap's level was refused"
ask Upload "userID=$user" "levelName=Foam Party" "file=$here/../../content/levels/1/01.xml" | grep -q levelID ||
  fail "the upload was refused"

open_display
start_game "$work/data" --console --server "$server_url"
xdotool key Down; sleep 0.5
xdotool key Return; sleep 3      # the online button: the top ten
shot console-online-top10
xdotool key $right_trigger; sleep 2.5
shot console-online-newest
xdotool key Return; sleep 4      # the newest level plays once the server has counted it
shot console-online-level
xdotool key Down; sleep 2        # the turned board: East is down the screen
xdotool key Right; sleep 9       # and South is right, onto the target
shot console-online-result
xdotool key Return; sleep 4      # A likes it
shot console-online-liked
# Back on the online tabs: the newest but one is the liquid soap's level.
xdotool key $right_trigger; sleep 2.5
xdotool key Right; sleep 0.5
xdotool key Return; sleep 4
shot console-online-liquid
# The dust on the cell right of the soap (the turned board's South), cleaned by the squirt that
# the right stick sends that way.
dust='640 -448'
wait_colour $dust 'r + g + b < 520' 3 || fail "no dust beside the liquid soap: $(colour_at $dust)"
xdotool keydown 108; sleep 0.15; xdotool key Right; sleep 0.15; xdotool keyup 108
sleep 0.3
shot console-online-squirt
wait_colour $dust 'r + g + b > 600' 3 || fail "the squirt left the dust: $(colour_at $dust)"
xdotool key Down; sleep 2
xdotool key Right; sleep 9
shot console-online-liquid-result
stop_game

counts=$(ask GetList | grep -o '<level levelName="Foam Party"[^>]*' | head -1)
echo "$counts" | grep -q 'NumberOfPlays="1"' || fail "the server counted no play: $counts"
echo "$counts" | grep -q 'NumberOfLikes="1"' || fail "the server counted no like: $counts"
counts=$(ask GetList | grep -o '<level levelName="Squirt Alley"[^>]*' | head -1)
echo "$counts" | grep -q 'NumberOfPlays="1"' || fail "the liquid soap's level was not played: $counts"
echo "ok"
