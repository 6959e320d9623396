#!/usr/bin/env bash
# Two players' online trip in two real windows, by the mouse and the keyboard alone, against one
# level server on loopback. The first builds a level in the editor (through its first-visit
# tutorial), proves it, names themselves, uploads it and shares its link; the second starts with
# that link, finds the level in the browser, solves and likes it; the first then sees the play
# and the like on their own level's card.
# Usage: online_trip_test.sh PATH/TO/kelvarin PATH/TO/level-server
game=$1
level_server=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"

# The level both players solve: a red soap on (1, 4), the dish that comes with it two cells East,
# a wall behind the dish and a dust bunny between; two moves East solve it.
player="Tub Captain"

# The counts of a level in the last GetList reply that a game wrote to its log after line FROM,
# as "PLAYS LIKES".
counts_in_log() {
  tail -n +"$(($3 + 1))" "$1" | grep -o "<[a-zA-Z]* [^>]*id=\"$2\"[^>]*>" | tail -1 |
    sed -n 's/.*NumberOfPlays="\([0-9]*\)".*NumberOfLikes="\([0-9]*\)".*/\1 \2/p'
}
# Waits (ten seconds at most) until the log's last list after line FROM shows the level with
# these counts: wait_for_counts LOG ID FROM "PLAYS LIKES".
wait_for_counts() {
  for _ in $(seq 100); do
    counts=$(counts_in_log "$1" "$2" "$3")
    [ "$counts" = "$4" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_for_log() {
  for _ in $(seq 100); do grep -qiF "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

open_display 1600x1500
start_server "$work/levels.db"
echo "server $server_url"

# The first player: the editor through its tutorial, a level built from the shelf.
start_game "$work/one" --server "$server_url"
keep_game one
move_window 0 0
wait_colour 460 -434 "$pink" 30 || fail "no main menu"
click 490 -434 0          # the editor button, and the own levels' welcome
wait_colour 200 -91 "$green" || fail "the editor button did not open the own levels"
sleep 1.5
shot one-welcome
click 360 -625 1.5        # the welcome bubble goes; the next points at the new-level button
click 360 -91 0           # a new level
wait_colour 650 -1044 "$green" || fail "the new-level button did not open the editor"
sleep 1.5
for at in "360 -285" "360 -845" "400 -845" "360 -545" "360 -545" "360 -585"; do
  click $at 1.5           # the editor tutorial's six bubbles
done
shot one-editor
drag_stage 136 -75 184 -567 10 0.03   # a soap onto (1, 4); its dish comes along onto (3, 4)
sleep 1
drag_stage 360 -75 448 -567 10 0.03   # a wall onto (4, 4)
sleep 1
drag_stage 584 -80 136 -80 30 0.03    # four items along the shelf, slowly: the dust in the middle
sleep 1.5
drag_stage 360 -75 272 -567 10 0.03   # a dust bunny onto (2, 4)
sleep 1
shot one-level
click 620 -1044 3         # test play
wait_colour 650 -1044 "!($green)" || fail "the play button did not start a test play"
sleep 2                   # the board's opening
drag 1 4 1 0              # the soap cleans the dust
drag 2 4 1 0              # and slides on onto its dish
wait_colour 360 -352 "$blue" || fail "the test play did not prove the level"
sleep 1
shot one-proven
click 360 -352 0          # upload: first the name
wait_colour 270 -433 "$green" || fail "the upload button did not ask for a name"
sleep 0.5
xdotool key --clearmodifiers BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 60 "$player"
sleep 1
shot one-name
click 270 -433 0          # OK: the name goes to the server, then the level
wait_colour 290 -363 "$orange" || fail "the upload did not end on the share screen"
sleep 1
shot one-uploaded
click 290 -363 1          # share: the link goes to the clipboard
shot one-shared
for _ in $(seq 40); do
  link=$(xclip -o -selection clipboard 2>/dev/null)
  [ -n "$link" ] && break
  sleep 0.25
done
echo "link $link"
[[ "$link" =~ ^kelvarin://.*\?([A-Za-z0-9_-]+)$ ]] || fail "the share did not copy a level link ($link)"
id=${BASH_REMATCH[1]}
grep -q "share: \"$link\"" "$work/one/log.txt" || fail "the share is not in the first game's log"

# The second player opens the link: the level plays at once; its way back leads to the browser.
start_game "$work/two" --server "$server_url" "$link"
keep_game two
move_window 800 0
wait_for_log "$work/two/log.txt" "name=\"my level 001\"" || fail "the second game did not fetch the shared level"
wait_colour 125 -78 "$blue" || fail "the link did not open the level"
sleep 3                   # the level's opening
shot two-link
click 150 -78 0           # the level's back button
wait_colour 75 -1044 "$blue" || fail "the level's back button did not lead to the browser"
# The shared level waits in the second player's inbox, the browser's first row.
wait_for_counts "$work/two/log.txt" "$id" 0 "0 0" ||
  fail "the second game's browser does not list the level unplayed ($counts)"
sleep 1
shot two-browser
click 195 -774 0          # its card
wait_colour 125 -78 "$blue" || fail "the card did not play its level"
sleep 3
shot two-card-level
drag 1 4 1 0
drag 2 4 1 0
wait_colour 225 -372 "$green" || fail "the level was not solved"
sleep 1
shot two-solved
lines=$(wc -l <"$work/two/log.txt")
click 250 -372 0          # I like it, and the browser comes back
wait_colour 75 -1044 "$blue" || fail "the like did not lead to the browser"
wait_for_counts "$work/two/log.txt" "$id" "$lines" "1 1" ||
  fail "the second game's browser does not show its play and like ($counts)"
sleep 1
shot two-liked
stop_game

# The first player's browser shows the play and the like on their level.
use_game one
click 530 -362 0          # the share screen's way back to the editor
wait_colour 650 -1044 "$green" || fail "the share screen did not lead back to the editor"
sleep 1.5
click 400 -845 1.5        # the proven level's bubble
click 100 -1044 0         # back to the own levels
wait_colour 200 -91 "$green" || fail "the editor did not lead back to the own levels"
sleep 1.5
shot one-levels
click 360 -625 1.5        # the bubble on uploading from the list
click 90 -90 0            # back to the main menu
wait_colour 460 -434 "$pink" || fail "the own levels did not lead back to the main menu"
sleep 1
lines=$(wc -l <"$work/one/log.txt")
click 230 -434 0          # the cloud button
wait_colour 75 -1044 "$blue" || fail "the cloud button did not open the browser"
wait_for_counts "$work/one/log.txt" "$id" "$lines" "1 1"
found=$?
sleep 1
shot one-browser
echo "first player's card: plays and likes $counts"
[ "$found" = 0 ] || fail "the first game's browser does not show one play and one like ($counts)"
stop_game
echo "ok"
