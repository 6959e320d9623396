# The level editor's steps that the real-window tests share, over window_lib.sh: the stage points
# of its screens, pieces dragged in and moved, and what the game stored, read back from its
# container with saved-document (whose path is in $saved_document). Source it after window_lib.sh.

# Stage points of the screens on the way.
editor_button="489 -420"
list_bubble="360 -640"
new_level="360 -96"
row_name="262 -863"
row_delete="610 -863"
editor_back="100 -1050"
level_name="360 -1050"
play_button="620 -1050"
rename_save="262 -446"
yes_button="228 -375"
no_button="487 -375"
result_back="211 -358"
result_header="180 -823"
valid_bubble="400 -860"
# The editor's six tutorial pages, each where its bubble stands.
editor_bubbles=("360 -300" "360 -860" "400 -860" "360 -560" "360 -560" "360 -600")
# The five shelf items in view by their stage x, at the shelf's start and again once it is
# scrolled five items on.
shelf_y=-80
off_shelf_y=-200
shelf_items=(136 248 360 472 584)
level=EditorLevels000000.xml
# A held piece floats this far above the finger, in stage units (a little under half a cell).
lift=40

saved() { "$saved_document" "$work/data" "$1" 2>/dev/null; }
# A stored level document's pieces, a line each: "X,Y Type attribute=value ..." (a partner end
# as "X,Y end"), and "proven STEPS" for a recorded solution.
pieces() {
  saved "$1" | python3 -c '
import sys, xml.etree.ElementTree as T
text = sys.stdin.read()
if not text.strip():
    sys.exit()
root = T.fromstring(text)
for t in root.iter("tile"):
    a = dict(t.attrib)
    cell = a.pop("x") + "," + a.pop("y")
    kind = a.pop("type", "end")
    print(cell, kind, *sorted(k + "=" + v for k, v in a.items()))
for v in root.iter("valid"):
    print("proven", len(root.find("steps")))
'
}
# The own levels' names, a line each.
names() {
  saved editorLevels.xml | python3 -c '
import sys, xml.etree.ElementTree as T
for f in T.fromstring(sys.stdin.read()).iter("file"):
    print(f.get("displayName"))
'
}
# The container is written within about a second of a change.
settle() { sleep 1.5; }
# Whether a stored level has a line that grep finds: has NAME [GREP OPTION...] PATTERN.
has() { pieces "$1" | grep "${@:2}" >/dev/null; }
line_at() { pieces Autosave | grep "^$1 " | head -1; }
# A piece dragged from the shelf item at stage x onto a cell: straight up off the shelf first, as
# a sideways pull on the shelf scrolls it.
drop_on() {
  drag_path "$1" "$shelf_y" "$1" "$off_shelf_y" "$(cell_x "$2")" "$(awk -v y="$(cell_y "$3")" -v l=$lift 'BEGIN { print y + l }')"
}
move_piece() {
  drag_path "$(cell_x "$1")" "$(cell_y "$2")" "$(cell_x "$3")" "$(awk -v y="$(cell_y "$4")" -v l=$lift 'BEGIN { print y + l }')"
}
tap_cell() { click "$(cell_x "$1")" "$(cell_y "$2")" 1.5; }
hold_cell() { hold "$(cell_x "$1")" "$(cell_y "$2")" 1.8; }
rgb() { printf '%d %d %d' "0x${1:1:2}" "0x${1:3:2}" "0x${1:5:2}"; }

# From the main menu through the tutorial's pages to a new level's empty board.
open_new_level() {
  local bubble
  click $editor_button 3
  click $list_bubble 2
  click $new_level 3
  for bubble in "${editor_bubbles[@]}"; do
    click $bubble 1.5
  done
}
