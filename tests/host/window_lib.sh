# The steps that the real-window tests share: a private virtual display, the game started and
# closed, and the mouse placed by stage coordinates. Source it; it cleans up on exit.
#   open_display [WxH]              a virtual display of its own (DISPLAY is set)
#   start_game DATA_DIR [ARG...]    starts the game and waits for its window and main menu
#   stop_game                       closes it as the desktop does (SIGTERM) and checks its exit
#   keep_game NAME, use_game NAME   with several games open: files the current one under a name,
#                                   and brings a filed one back (raised, focused) for what follows
#   move_window X Y                 moves the current game's window on the display
#   start_server DB                 a level server on loopback (sets server_pid and server_url)
#   ask REQUEST [FIELD=VALUE...]    a request to that server as a game sends it, and its reply;
#                                   file=PATH sends the level document at PATH
#   click SX SY [WAIT]              a mouse click at a stage point, then WAIT seconds (1)
#   drag CELL_X CELL_Y DX DY        a drag from a board cell's middle, a cell's length along DX, DY
#   drag_path SX SY TX TY [...]     a slow drag through stage points, held still before the end
#   hold SX SY SECONDS              the button held down that long at a stage point
#   cell_x CELL_X, cell_y CELL_Y    the stage point of a board cell's middle
#   drag_stage SX SY TX TY [N] [S]  a drag between stage points in N moves of S seconds each
#   swipe SX SY EX EY               a quick drag between two stage points, then a second and a half
#   colour_at SX SY                 the screen's colour there, as #RRGGBB
#   wait_colour SX SY TEST [SECS]   waits until that colour passes TEST, an awk condition on r, g
#                                   and b from 0 to 255 (green, blue, orange and pink are named)
#   shot NAME                       with KEL_SCREENSHOTS set to a folder, a picture of the screen
#   profile ATTR / expect VALUE ATTR what the game stored, and a check of it (see below)
#   wait_log PATTERN N [SECONDS]    waits until the game's log holds N lines with PATTERN (20 s)
# Stage points are the phone's: x from 0 to 720, y from -1136 at the top to 0 at the bottom. A
# console trip sets stage_width=1280 stage_height=720 for the console's stage.
set -u
stage_width=720
stage_height=1136
work=$(mktemp -d)
xvfb=""
game_pid=""
kept_pids=""
server_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  for pid in $kept_pids; do kill "$pid" 2>/dev/null; done
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

shot() { [ -n "${KEL_SCREENSHOTS:-}" ] && import -window root "$KEL_SCREENSHOTS/$1.png"; true; }
fail() {
  echo "FAIL: $*"
  [ -n "${KEL_SCREENSHOT:-}" ] && import -window root "$KEL_SCREENSHOT"
  exit 1
}

open_display() {
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${1:-1200x1600}x24" 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LANG=en_US.UTF-8 LC_ALL=
}

# Sets game_pid, window and the window's X Y WIDTH HEIGHT.
start_game() {
  local data=$1
  shift
  "$game" --data-dir "$data" "$@" >>"$work/out" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --all --pid "$game_pid" --name '^Kelvarin' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$work/out"; fail "no window appeared"; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep "${KEL_BOOT_WAIT:-6}"  # the boot screen, then the main menu's cover opens
}

stop_game() {
  kill -TERM "$game_pid"
  for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$game_pid" || fail "the game did not quit cleanly"
  game_pid=""
}

keep_game() {
  printf -v "kept_$1" '%s %s' "$game_pid" "$window"
  kept_pids="$kept_pids $game_pid"
}
use_game() {
  local name="kept_$1"
  read -r game_pid window <<<"${!name}"
  xdotool windowraise "$window" windowfocus --sync "$window" 2>/dev/null || true
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 0.3
}
move_window() {
  xdotool windowmove --sync "$window" "$1" "$2" 2>/dev/null || xdotool windowmove "$window" "$1" "$2"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# The server's first line is its base URL.
start_server() {
  "$level_server" --port 0 --db "$1" >"$work/server.out" 2>&1 &
  server_pid=$!
  server_url=""
  for _ in $(seq 100); do
    server_url=$(head -1 "$work/server.out")
    [[ "$server_url" == */Kelvarin/ ]] && return
    sleep 0.1
  done
  cat "$work/server.out"
  fail "the level server did not start"
}

ask() {
  python3 - "$server_url" "$@" <<'PY'
import base64, sys, urllib.parse, urllib.request
url, request, *fields = sys.argv[1:]
form = dict(f.split("=", 1) for f in fields)
if "file" in form:
    form["base64"] = base64.b64encode(open(form.pop("file"), "rb").read()).decode()
form["ClientID"] = "Linux:1.0.0"
print(urllib.request.urlopen(url + request, urllib.parse.urlencode(form).encode()).read().decode())
PY
}

# The stage's height fills the window and its middle sits in the window's middle.
pixel() {
  awk -v sx="$1" -v sy="$2" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" -v sw="$stage_width" \
    -v sh="$stage_height" 'BEGIN { s = h / sh; printf "%d %d", x + w / 2 + (sx - sw / 2) * s, y + (sy + sh) * s }'
}
click() { xdotool mousemove $(pixel "$1" "$2") click 1; sleep "${3:-1}"; }
# A press at one stage point, STEPS moves of PAUSE seconds each to another, and the release;
# slow steps end without a fling.
drag_stage() {
  local steps=${5:-6} pause=${6:-0.02} k
  xdotool mousemove $(pixel "$1" "$2") mousedown 1
  for k in $(seq "$steps"); do
    xdotool mousemove $(pixel "$(awk -v a="$1" -v b="$3" -v k="$k" -v n="$steps" 'BEGIN { print a + (b - a) * k / n }')" \
      "$(awk -v a="$2" -v b="$4" -v k="$k" -v n="$steps" 'BEGIN { print a + (b - a) * k / n }')")
    sleep "$pause"
  done
  xdotool mouseup 1
}
drag() {
  local sx sy
  sx=$(awk -v c="$1" 'BEGIN { print 95.85 + 88 * c }')
  sy=$(awk -v r="$2" 'BEGIN { print -919 + 88 * r }')
  drag_stage "$sx" "$sy" "$(awk -v a="$sx" -v d="$3" 'BEGIN { print a + d * 90 }')" \
    "$(awk -v a="$sy" -v d="$4" 'BEGIN { print a + d * 90 }')"
  sleep 2.5
}
cell_x() { awk -v c="$1" 'BEGIN { print 95.85 + 88 * c }'; }
cell_y() { awk -v r="$1" 'BEGIN { print -919 + 88 * r }'; }
drag_path() {
  local step
  xdotool mousemove $(pixel "$1" "$2") mousedown 1
  sleep 0.1
  while [ $# -ge 4 ]; do
    for step in $(seq 12); do
      xdotool mousemove $(pixel "$(awk -v a="$1" -v b="$3" -v k=$step 'BEGIN { print a + (b - a) * k / 12 }')" \
        "$(awk -v a="$2" -v b="$4" -v k=$step 'BEGIN { print a + (b - a) * k / 12 }')")
      sleep 0.03
    done
    shift 2
  done
  sleep 0.3  # still, so that nothing flies on
  xdotool mouseup 1
  sleep 1.5
}
hold() {
  xdotool mousemove $(pixel "$1" "$2") mousedown 1
  sleep "$3"
  xdotool mouseup 1
  sleep 1.5
}
swipe() {
  drag_stage "$1" "$2" "$3" "$4"
  sleep 1.5
}
wait_log() {
  local n=0
  for _ in $(seq $((${3:-20} * 10))); do
    n=$(grep -c -- "$1" "$work/out")
    [ "$n" -ge "$2" ] && return 0
    sleep 0.1
  done
  fail "the game's log holds $n of $2 lines with '$1'"
}
# The profile's attribute ("Lives"), or one of a level's or chapter's ("level=0_3 status"), as the
# game stored it in the data folder $data; $saved_document is the tests' reader of stored documents.
profile() {
  local doc
  doc=$("$saved_document" "$data" campaign.xml) || return
  if [ $# -eq 1 ]; then
    grep -o "<saves [^>]*" <<<"$doc" | grep -o " $1=\"[^\"]*\"" | cut -d'"' -f2
  else
    grep -o "<file [^>]*${1%%=*}=\"${1#*=}\"[^>]*" <<<"$doc" | grep -o " $2=\"[^\"]*\"" | cut -d'"' -f2
  fi
}
# Checks a stored value, giving the writer a few seconds to put it on disk.
expect() {
  local want=$1 got=""
  shift
  for _ in $(seq 10); do
    got=$(profile "$@")
    [ "$got" = "$want" ] && return
    sleep 0.5
  done
  fail "$* is '$got', not '$want'"
}
# The colour of one screen pixel, as #RRGGBB.
screen_colour() {
  import -window root -crop 1x1+"$1"+"$2" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'
}
colour_at() {
  local px py
  read -r px py <<<"$(pixel "$1" "$2")"
  screen_colour "$px" "$py"
}
# Whether a #RRGGBB colour meets a condition on r, g and b, such as "$green".
is_colour() { awk -v r=$((16#${1:1:2})) -v g=$((16#${1:3:2})) -v b=$((16#${1:5:2})) "BEGIN { exit !($2) }"; }

green='g > 160 && r < 130 && b < 170'
blue='b > 220 && r < 110 && g < 180'
orange='r > 230 && g > 140 && g < 210 && b < 90'
pink='r > 230 && g < 190 && b > 180'
wait_colour() {
  local c tries=$((${4:-20} * 4))
  for _ in $(seq "$tries"); do
    c=$(colour_at "$1" "$2")
    if [ -n "$c" ] && is_colour "$c" "$3"; then
      return 0
    fi
    sleep 0.25
  done
  return 1
}
