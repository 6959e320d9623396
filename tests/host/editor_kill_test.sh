#!/usr/bin/env bash
# The game is killed two seconds after an edit in the editor, with no chance to close; the next
# start opens the editor again on that board, as a level of its own.
# Usage: editor_kill_test.sh PATH/TO/kelvarin PATH/TO/saved-document
game=$1
saved_document=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
source "$here/editor_lib.sh"

open_display
start_game "$work/data"
open_new_level
drop_on "${shelf_items[0]}" 1 4  # a red soap, its dish two cells on
sleep 2
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
has Autosave "^1,4 Soap color=0" || fail "the edit was not on disk two seconds after it"

start_game "$work/data"
shot reopened
read -r r g b <<<"$(rgb "$(colour_at "$(cell_x 1)" "$(cell_y 4)")")"
[ "$r" -gt 200 ] && [ "$g" -lt 170 ] || fail "the next start shows no red soap on (1, 4) ($r $g $b)"
read -r r g b <<<"$(rgb "$(colour_at 645 -1050)")"  # the play button's green, beside its arrow
[ "$g" -gt "$r" ] && [ "$g" -gt "$b" ] || fail "the next start is not in the editor (play button $r $g $b)"
# Left with saving, the reopened board becomes a level with the soap.
click $editor_back 2
click $yes_button 3
sleep 1.5
has $level "^1,4 Soap color=0" || fail "the reopened board was not saved: $(pieces $level | tr '\n' ';')"
stop_game
echo "ok"
