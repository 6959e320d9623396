#!/usr/bin/env bash
# The console editor in the real window, by the keyboard alone: from the main menu's editor
# button a new level is built with the board cursor and the piece grid, proven by a test play,
# uploaded to a level server on this machine and left; the proven level's picture is kept, the
# server holds the level, and the next start lists it.
# Usage: console_editor_trip_test.sh PATH/TO/kelvarin PATH/TO/level-server
game=$1
level_server=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"

press() { for key in "$@"; do xdotool key "$key"; sleep 0.35; done; }
# The right stick: an arrow with the right Alt held, pressed by its keycode so that no left Alt
# comes with it.
right_stick() { xdotool keydown 108; sleep 0.15; xdotool key "$1"; sleep 0.15; xdotool keyup 108; sleep 0.3; }

start_server "$work/levels.db"
open_display
start_game "$work/data" --console --screen 960x540 --server "$server_url"
xdotool mousemove --window "$window" 20 20  # the keys go to the window under the pointer
press Down Down Return
sleep 2.5
shot console-own-levels
press Return              # the create-new tile
sleep 2.5
# A soap, its target two cells East (down on the turned board); the target one cell further,
# and a dust bunny between them.
press Right Right Right Down Down a Down Down a Down a Up Up
right_stick Right
press a
shot console-editor
press y
sleep 1.5
press Down                # onto the dust, which stops it
sleep 2
press Down                # onto the target
sleep 7
shot console-proven
# Upload, beside back: the first upload asks for a public name; Return ends its text entry as
# it is, and A on OK sends the level.
press Right Return
sleep 2
shot console-upload-name
press Return Return
sleep 3
shot console-uploaded
press b                   # the share card's back: the editor
sleep 2.5
press Escape              # the proven level was saved: no question
sleep 2
shot console-own-levels-saved
stop_game
[ -f "$work/data/EditorLevels000000.xml.png" ] || fail "the proven level's picture was not kept"
ask GetList | grep -q 'levelName="my level 001" creatorName="Guest"' || fail "the server does not hold the uploaded level"

start_game "$work/data" --console --screen 960x540 --server "$server_url"
xdotool mousemove --window "$window" 20 20
press Down Down Return
sleep 2.5
shot console-own-levels-again
# The first tile is a level's white card now (beside its name), not the green create-new tile.
read -r px py <<<"$(awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" \
  'BEGIN { s = h / 720; printf "%d %d", x + (240 + 78 - 640) * s + w / 2, y + (720 - 448 + 60) * s }')"
colour=$(screen_colour "$px" "$py")
stop_game
read -r r g b <<<"$(printf '%d %d %d' "0x${colour:1:2}" "0x${colour:3:2}" "0x${colour:5:2}")"
echo "first tile colour $colour"
[ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ] || fail "the level is not listed after a restart (colour $colour)"
echo "ok"
