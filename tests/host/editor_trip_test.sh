#!/usr/bin/env bash
# A new player's trip through the level editor in the real window, by the mouse and the keyboard,
# from a fresh data folder: the own levels and the tutorial, every kind of piece dragged in from
# the shelf, moved, tapped and held till it washes away, a test play that is solved but not
# proven and one that proves the level, a rename typed with letters beyond ASCII, leaving with
# and without saving, reopening, deleting. What the game stored is read back from its container.
# Usage: editor_trip_test.sh PATH/TO/kelvarin PATH/TO/saved-document
game=$1
saved_document=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
source "$here/editor_lib.sh"

# One kind of piece: dragged in onto (1, 1), moved to (1, 3), tapped, held. A tap changes the
# pieces that have colours, ways or states, and no other.
try_piece() {
  local x=$1 kind=$2 changes=$3 before after
  drop_on "$x" 1 1
  settle
  line_at 1,1 | grep -q " $kind" || fail "$kind: not on (1, 1) after the drag: $(pieces Autosave | tr '\n' ';')"
  move_piece 1 1 1 3
  settle
  before=$(line_at 1,3)
  [[ $before == *" $kind"* ]] || fail "$kind: not moved to (1, 3): $(pieces Autosave | tr '\n' ';')"
  [ -z "$(line_at 1,1)" ] || fail "$kind: (1, 1) is not empty after the move"
  shot "piece-$kind"
  tap_cell 1 3
  settle
  after=$(line_at 1,3)
  if [ "$changes" = yes ]; then
    [ "$after" != "$before" ] || fail "$kind: a tap changed nothing ($before)"
  else
    [ "$after" = "$before" ] || fail "$kind: a tap changed it from '$before' to '$after'"
  fi
  echo "$kind: $before, tapped: $after"
  hold_cell 1 3
  settle
  ! has Autosave " $kind" || fail "$kind: still there after holding it: $(pieces Autosave | tr '\n' ';')"
}

open_display
# Every letter typed below has a key of its own, as on a player's keyboard.
setxkbmap -layout us,de,ru || fail "the keyboard layouts could not be set"
start_game "$work/data"

# The own levels: the welcome bubble lets nothing else be tapped.
click $editor_button 3
shot list-welcome
click $new_level 3
[ -z "$(saved Autosave)" ] && [ "$(colour_at $list_bubble)" != "$(colour_at 360 -450)" ] ||
  fail "the new-level button answered while the welcome bubble was up"
click $list_bubble 2
click $new_level 3
shot editor-tutorial
for bubble in "${editor_bubbles[@]}"; do
  click $bubble 1.5
done
shot editor-empty

# Every kind of piece, from the shelf's start, then five items on.
kinds=(Soap "Soap color=100" ColorWall ColorWall TPaper)
changes=(yes yes no yes no)
for i in 0 1 2 3 4; do
  try_piece "${shelf_items[$i]}" "${kinds[$i]}" "${changes[$i]}"
done

# A level: a red soap on (1, 4), its dish two cells on, a wall behind the dish.
drop_on "${shelf_items[0]}" 1 4
drop_on "${shelf_items[2]}" 4 4
settle
shot editor-level

# Its first test play is solved, but with no dust to clean it proves nothing.
click $play_button 3
shot test-play
drag 1 4 1 0
sleep 4
shot not-proven
read -r r g b <<<"$(rgb "$(colour_at $result_header)")"
[ "$b" -gt "$g" ] && [ "$b" -gt "$r" ] || fail "the not-proven card does not show (header $r $g $b)"
! has $level proven || fail "a level without dust was stored as proven"
click $result_back 3

# The shelf keeps its place after a test play; on to the other five kinds.
drag_path 600 $shelf_y 152 $shelf_y
drag_path 500 $shelf_y 388 $shelf_y
kinds=(Brush Dust Teleport OneWay Hole)
changes=(yes no no yes yes)
for i in 0 1 2 3 4; do
  try_piece "${shelf_items[$i]}" "${kinds[$i]}" "${changes[$i]}"
done

# A dust bunny on the soap's way: two swipes clean it and reach the dish, and prove the level.
drop_on "${shelf_items[1]}" 2 4
settle
click $play_button 3
drag 1 4 1 0
drag 2 4 1 0
sleep 4
shot proven
read -r r g b <<<"$(rgb "$(colour_at $result_header)")"
[ "$g" -gt "$r" ] && [ "$g" -gt "$b" ] || fail "the proven card does not show (header $r $g $b)"
has $level -x "proven 2" || fail "the level was not stored with its two moves: $(pieces $level | tr '\n' ';')"
picture="$work/data/$level.png"
[ -f "$picture" ] || fail "the proven level has no picture"
# The picture frames the board; the soap stood on (1, 4) when it was taken.
soap=$(convert "$picture" -crop 1x1+125+321 -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}')
read -r r g b <<<"$(rgb "$soap")"
[ "$r" -gt 200 ] && [ "$g" -lt 170 ] || fail "the level's picture does not show the red soap ($soap)"
click $result_back 3
shot valid-hint
click $valid_bubble 1.5

# A new name, typed.
# Letters from other layouts need a moment each for the layout to switch, the last one too: the
# name ends in a letter of the first layout.
name="Мыло Seifenstraße 2"
type_name() {
  click $level_name 2
  for _ in $(seq 20); do xdotool key BackSpace; done
  # One letter at a time, each with its own wait: a busy machine drops letters typed in a run.
  (
    export LC_ALL=C.UTF-8
    for ((k = 0; k < ${#name}; k++)); do
      xdotool type --delay 200 "${name:k:1}"
      sleep 0.3
    done
  )
  sleep 1
  shot rename
  click $rename_save 2
  settle
}
# A machine under heavy load still drops a letter now and then while the layout switches, before
# the game sees it; a second and third try tell that apart from a game that loses letters.
for try in 1 2 3; do
  type_name
  [ "$(names)" = "$name" ] && break
  echo "try $try: the name was stored as '$(names)', typing it again"
done
[ "$(names)" = "$name" ] || fail "the new name was stored as '$(names)'"

# Leaving without saving drops a new hole and the autosave.
drop_on "${shelf_items[4]}" 5 7
settle
has Autosave "^5,7 Hole" || fail "the hole is not in the autosave"
click $editor_back 2
shot keep-changes
click $no_button 3
settle
! has $level "^5,7 Hole" && has $level -x "proven 2" || fail "leaving without saving changed the level"
[ -z "$(saved Autosave)" ] || fail "leaving without saving kept the autosave"
shot list-upload-hint
click $list_bubble 2

# Reopened, it is the stored level; a tap turns the soap blue, and leaving with saving keeps it.
click $row_name 3
shot reopened
read -r r g b <<<"$(rgb "$(colour_at "$(cell_x 1)" "$(cell_y 4)")")"
[ "$r" -gt 200 ] && [ "$g" -lt 170 ] || fail "the reopened level has no red soap on (1, 4) ($r $g $b)"
tap_cell 1 4
click $editor_back 2
click $yes_button 3
settle
has $level -x "1,4 Soap color=1" || fail "the saved level has no blue soap: $(pieces $level | tr '\n' ';')"
! has $level proven || fail "a changed level kept its proof"
[ -z "$(saved Autosave)" ] || fail "saving kept the autosave"

# Reopened again it shows the blue soap; unchanged, it is left at once.
click $row_name 3
read -r r g b <<<"$(rgb "$(colour_at "$(cell_x 1)" "$(cell_y 4)")")"
[ "$b" -gt 200 ] && [ "$r" -lt 150 ] || fail "the reopened level has no blue soap on (1, 4) ($r $g $b)"
click $editor_back 3
shot list-saved

# Deleted after the question, the level is gone from the list.
click $row_delete 2
shot delete
click $yes_button 3
settle
[ -z "$(names)" ] || fail "the deleted level is still listed: $(names)"
shot list-empty
grep -q "EditorLevelEdited" "$work/data/log.txt" || fail "opening a level sent no event"
stop_game
echo "ok"
