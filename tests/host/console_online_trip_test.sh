#!/usr/bin/env bash
# The console's online levels in the real window, by the keyboard alone, against a level server
# on this machine: the online button leads to the top ten, the right trigger to the newest
# levels, A plays the newest one, two slides solve it and A on its result likes it. The server
# then counts one play and one like. Usage: console_online_trip_test.sh PATH/TO/kelvarin
# PATH/TO/level-server
game=$1
server=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; cleanup' EXIT

# Right Shift by its key code: xdotool's Shift_R also presses Left Shift, the other trigger.
right_trigger=62

"$server" --port 0 --db "$work/levels.db" >"$work/server" 2>&1 &
server_pid=$!
for _ in $(seq 50); do [ -s "$work/server" ] && break; sleep 0.1; done
url=$(head -1 "$work/server")
[ -n "$url" ] || fail "the level server did not start"

# Another player uploads a level: the campaign's first board, a soap that slides twice.
ask() {
  python3 - "$url" "$@" <<'PY'
import base64, re, sys, urllib.parse, urllib.request
url, request, *fields = sys.argv[1:]
form = dict(f.split("=", 1) for f in fields)
if "file" in form:
    form["base64"] = base64.b64encode(open(form.pop("file"), "rb").read()).decode()
form["ClientID"] = "Linux:1.0.0"
print(urllib.request.urlopen(url + request, urllib.parse.urlencode(form).encode()).read().decode())
PY
}
user=$(ask Register | grep -o 'userID="[^"]*"' | cut -d'"' -f2)
[ -n "$user" ] || fail "no player from the server"
ask Upload "userID=$user" "levelName=Foam Party" "file=$here/../../content/levels/1/01.xml" | grep -q levelID ||
  fail "the upload was refused"

open_display
start_game "$work/data" --console --server "$url"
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
stop_game

counts=$(ask GetList | grep -o '<level levelName="Foam Party"[^>]*' | head -1)
echo "$counts" | grep -q 'NumberOfPlays="1"' || fail "the server counted no play: $counts"
echo "$counts" | grep -q 'NumberOfLikes="1"' || fail "the server counted no like: $counts"
echo "ok"
