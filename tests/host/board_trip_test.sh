#!/usr/bin/env bash
# A level with every kind of piece, played in the real window with the mouse: a level server on
# this machine holds it, the running game is handed its link, and the player pushes the roll and
# falls into a hole, sends the soap through the colour wall and off the board, then buys the hint
# with a video and follows the arrow to the solved level's take-off and result. Every step is
# heard: the sound leaves the mixer through SDL's disk driver.
# Usage: board_trip_test.sh PATH/TO/kelvarin PATH/TO/level-server
game=$1
server=$2
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=disk
source "$here/window_lib.sh"
export SDL_DISKAUDIOFILE="$work/audio.raw"
server_pid=""
trap 'cleanup; [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null' EXIT

"$server" --port 0 --db "$work/levels.db" >"$work/server" 2>&1 &
server_pid=$!
for _ in $(seq 50); do [ -s "$work/server" ] && break; sleep 0.1; done
url=$(head -1 "$work/server")
[ -n "$url" ] || fail "the level server did not start"
id=$(python3 - "$url" "$here/every_piece.xml" <<'PY'
import base64, re, sys, urllib.parse, urllib.request
document = open(sys.argv[2], "rb").read()
form = {"ClientID": "Test:1", "levelName": "Every piece", "base64": base64.b64encode(document).decode()}
reply = urllib.request.urlopen(sys.argv[1] + "Upload", urllib.parse.urlencode(form).encode()).read().decode()
print(re.search(r'levelID="([^"]+)"', reply).group(1))
PY
) || fail "the level could not be uploaded"

# The colour in the middle of a board cell, as "r g b".
cell() {
  local c
  c=$(colour_at "$(awk -v x="$1" 'BEGIN { print 95.85 + 88 * x }')" "$(awk -v y="$2" 'BEGIN { print -919 + 88 * y }')")
  printf '%d %d %d' "0x${c:1:2}" "0x${c:3:2}" "0x${c:5:2}"
}
# True when the cell shows the red soap: strong red, little blue.
red_soap_on() { read -r r g b <<<"$(cell "$1" "$2")"; [ "$r" -gt 200 ] && [ "$b" -lt 150 ] && [ "$g" -lt 150 ]; }
# Waits until the level has started again: the red soap back on its first cell, and its opening over.
restarted() {
  for _ in $(seq 40); do
    red_soap_on 0 4 && { sleep 1.5; return 0; }
    sleep 0.25
  done
  return 1
}

open_display
start_game "$work/data" --server "$url"
click 100 -1060 1         # the main menu's music off, so that what is heard is the board
"$game" --data-dir "$work/data" --server "$url" "kelvarin://level.kelvarin.example/?$id" >>"$work/out" 2>&1 ||
  fail "the second start did not hand the link over"
sleep 7
shot opened
read -r r g b <<<"$(cell 1 0)"
[ "$r" -gt 200 ] && [ "$((r - g))" -gt 40 ] || fail "the level did not open with the liquid soap's dish ($r $g $b)"

drag 0 4 0 1              # the soap pushes the roll
shot roll
drag 0 6 0 -1 1           # and slides back up into the hole: the board shakes and starts again
shot fell
restarted || fail "the level did not start again after the fall"

drag 1 4 0 1              # the liquid soap down
drag 0 4 1 0              # the soap to the wall
drag 2 4 0 -1 3           # over the secret onto the dust
drag 2 2 0 -1 1           # through the red wall and off the board
shot left-board
restarted || fail "the level did not start again after the soap left the board"

click 571 -77 2           # help: no secrets yet, so the help shop
shot help-shop
click 360 -272 8          # a video, watched to its end
shot hint
for move in "1 4 0 1" "0 4 1 0" "2 4 0 -1" "2 2 0 1" "6 5 -1 0" "3 7 0 -1" "3 5 -1 0" "2 5 0 1" "1 5 0 -1"; do
  drag $move 3.5          # the arrow's moves: the teleport, the one-way tile, the dust and the dishes
done
shot take-off
sleep 6
shot result
grep -q "analytics: CloudRandomLevelFinished" "$work/out" || fail "the level was not solved"
stop_game

sounds=$(grep -c '^Playing sound' "$work/out")
echo "sounds played: $sounds: $(grep '^Playing sound' "$work/out" | sed 's/Playing sound //; s/_[0-9]*$//' | sort | uniq -c | sort -rn | awk '{ printf "%s %s, ", $2, $1 }')"
for kind in slide wall_hit soap_fall floor_roll brush_sweep teleport dust_clean secret_found target_reach takeoff; do
  grep -q "^Playing sound .*$kind" "$work/out" || fail "no $kind sound was played"
done
python3 - "$work/audio.raw" <<'PY' || fail "the captured sound is wrong"
import array, math, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
window = 44100 // 10 * 2
levels = [math.sqrt(sum(x * x for x in samples[k:k + window]) / window) for k in range(0, len(samples) - window, window)]
bursts = sum(1 for a, b in zip(levels, levels[1:]) if a < 100 <= b)
clipped = sum(1 for x in samples if abs(x) >= 32767)
print(f"{len(levels) / 10:.0f} s captured, {bursts} bursts of sound, loudest {max(levels):.0f}, {clipped} clipped")
assert bursts >= 12, "the moves were not heard"
assert clipped == 0, "the mix clips"
PY
echo "ok"
