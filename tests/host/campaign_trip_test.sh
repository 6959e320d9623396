#!/usr/bin/env bash
# The whole campaign in the real window, from a fresh data folder: a new player starts the first
# level (the mouse on the phone, the keyboard on the console), and the automatic player plays on
# from there through every level, card, result, prompt and chapter end to the campaign-completed
# screen. Then every level is stored done with its secret, and the screen is kept as a picture.
# The game's clock runs in fixed steps as fast as frames draw, in a small window, so that the
# forty minutes of game time pass in a few.
# Usage: campaign_trip_test.sh PATH/TO/kelvarin PATH/TO/saved-document [--console]
game=$1
saved_document=$2
edition=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
data="$work/data"

# Game seconds a frame: the longest frame the game counts, the same board at any frame length.
export KEL_ROBO_PLAY=1 KEL_FIXED_STEP=0.1
# The window's size while it plays, and for the picture of the end; a small picture draws fast.
playing_size="203 360"
picture_size="563 1000"
[ -n "$edition" ] && playing_size="480 270" picture_size="1152 648"
# Wall-clock seconds the campaign may take.
longest=900
levels=100

# A house advert's card over the phone's game, as the desktop draws it in the picture's design
# units (720 across): the game dimmed in the corner, and the card's red close sign.
design_colour() {
  local px py
  read -r px py <<<"$(awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v dx="$1" -v dy="$2" \
    'BEGIN { printf "%d %d", x + dx * w / 720, y + dy * w / 720 }')"
  screen_colour "$px" "$py"
}
card_close_x=594  # beside the cross, on the red disc
card_close_y=$(awk 'BEGIN { print (720 * 1334 / 750 - 760) / 2 + 48 }')
advert_card_shows() {
  local corner close
  corner=$(design_colour 12 12) close=$(design_colour "$card_close_x" "$card_close_y")
  [ -n "$corner" ] && [ -n "$close" ] && is_colour "$corner" 'r < 110 && g < 110' &&
    is_colour "$close" 'r > 220 && g < 150 && b > 70 && b < 160'
}
# A player closes an advert's card with a tap, which only the card hears while it shows.
close_advert() {
  [ -z "$edition" ] && advert_card_shows || return 0
  xdotool mousemove "$(awk -v x="$X" -v w="$WIDTH" 'BEGIN { printf "%d", x + w / 2 }')" \
    "$(awk -v y="$Y" -v w="$WIDTH" 'BEGIN { printf "%d", y + 640 * w / 720 }')" click 1
  adverts_closed=$((adverts_closed + 1))
}
adverts_closed=0

resize() {
  xdotool windowsize --sync "$window" $1 2>/dev/null || xdotool windowsize "$window" $1
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

open_display
started=$(date +%s)
if [ -n "$edition" ]; then
  stage_width=1280 stage_height=720
  start_game "$data" --console --screen 1280x720
  resize "$playing_size"
  xdotool mousemove --window "$window" 5 5  # the keys go to the window under the pointer
  # Play is focused; A on it, then on each of the intro's panels until the first level starts.
  for _ in $(seq 12); do
    grep -q 'LevelStart level_index=1$' "$work/out" && break
    xdotool key Return
    sleep 1
  done
else
  start_game "$data"
  resize "$playing_size"
  click 360 -600 1  # Play, and the intro opens
  for _ in $(seq 8); do
    grep -q 'LevelStart level_index=1$' "$work/out" && break
    click 566 -184 1  # each panel's continue button
  done
fi
wait_log 'LevelStart level_index=1$' 1
echo "the first level started after $(($(date +%s) - started)) s"
# The automatic player says DONE alone once the campaign-completed screen shows.
until grep -q '^DONE$' "$work/out"; do
  [ $(($(date +%s) - started)) -lt "$longest" ] || fail "the campaign was not done in $longest s"
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the campaign"
  close_advert
  sleep 2
done
echo "the campaign took $(($(date +%s) - started)) s; $adverts_closed advert cards closed"
resize "$picture_size"
sleep 2
close_advert
sleep 2
shot "campaign-done${edition:+-console}"
stop_game

completed=$(grep -c 'LevelComplete .*alldustCleared=true secretfound=true' "$work/out")
[ "$completed" -eq "$levels" ] || fail "$completed of $levels levels were completed clean with their secrets"
for chapter in 0 1 2 3 4; do
  for level in $(seq 0 19); do
    expect DoneFoundBubble "level=${chapter}_${level}" status
  done
done
# Every level's secret but the first's earns one, and none was spent.
[ -z "$(profile SpentStars)" ] || fail "secrets were spent: $(profile SpentStars)"
echo "ok: $levels levels done with their secrets, $((levels - 1)) secrets earned"
