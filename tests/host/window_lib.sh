# The steps that the real-window tests share: a private virtual display, the game started and
# closed, and the mouse placed by stage coordinates. Source it; it cleans up on exit.
#   open_display                    a virtual display of its own (DISPLAY is set)
#   start_game DATA_DIR [ARG...]    starts the game and waits for its window and main menu
#   stop_game                       closes it as the desktop does (SIGTERM) and checks its exit
#   click SX SY [WAIT]              a mouse click at a stage point, then WAIT seconds (1)
#   drag CELL_X CELL_Y DX DY        a drag from a board cell's middle, a cell's length along DX, DY
#   swipe SX SY EX EY               a quick drag between two stage points, then a second and a half
#   colour_at SX SY                 the screen's colour there, as #RRGGBB
#   shot NAME                       with KEL_SCREENSHOTS set to a folder, a picture of the screen
#   wait_log PATTERN N [SECONDS]    waits until the game's log holds N lines with PATTERN (20 s)
# Stage points are the phone's: x from 0 to 720, y from -1136 at the top to 0 at the bottom.
set -u
work=$(mktemp -d)
xvfb=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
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
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1200x1600x24 3>"$work/display" 2>/dev/null &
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
    window=$(xdotool search --pid "$game_pid" --name '^Kelvarin' 2>/dev/null | head -1)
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

# The stage's height fills the window and its middle sits in the window's middle.
pixel() {
  awk -v sx="$1" -v sy="$2" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" \
    'BEGIN { s = h / 1136; printf "%d %d", x + w / 2 + (sx - 360) * s, y + (sy + 1136) * s }'
}
click() { xdotool mousemove $(pixel "$1" "$2") click 1; sleep "${3:-1}"; }
drag() {
  local sx sy step
  sx=$(awk -v c="$1" 'BEGIN { print 95.85 + 88 * c }')
  sy=$(awk -v r="$2" 'BEGIN { print -919 + 88 * r }')
  xdotool mousemove $(pixel "$sx" "$sy") mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $(pixel "$(awk -v a="$sx" -v d="$3" -v k=$step 'BEGIN { print a + d * 15 * k }')" \
      "$(awk -v a="$sy" -v d="$4" -v k=$step 'BEGIN { print a + d * 15 * k }')")
    sleep 0.02
  done
  xdotool mouseup 1
  sleep 2.5
}
swipe() {
  local step
  xdotool mousemove $(pixel "$1" "$2") mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $(pixel "$(awk -v a="$1" -v b="$3" -v k=$step 'BEGIN { print a + (b - a) * k / 6 }')" \
      "$(awk -v a="$2" -v b="$4" -v k=$step 'BEGIN { print a + (b - a) * k / 6 }')")
    sleep 0.02
  done
  xdotool mouseup 1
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
colour_at() {
  local px py
  read -r px py <<<"$(pixel "$1" "$2")"
  import -window root -crop 1x1+"$px"+"$py" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'
}
