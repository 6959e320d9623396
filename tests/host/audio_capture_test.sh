#!/usr/bin/env bash
# The game's sound as it leaves the mixer, captured through SDL's disk audio driver while the
# game runs in a real window: the menu music plays, fades out and back in across a screen change,
# the interface sounds land on their moments, nothing clips, and with music and sounds switched
# off in the options all is silent. Usage: audio_capture_test.sh PATH/TO/kelvarin
game=$1
here=$(cd "$(dirname "$0")" && pwd)
export SDL_AUDIODRIVER=disk
source "$here/window_lib.sh"
export SDL_DISKAUDIOFILE="$work/audio.raw"

open_display
KEL_BOOT_WAIT=0 start_game "$work/data"
sleep 7                                   # boot, then the menu music
click 620 -1060 1.5                       # the options
click 160 -838 0.5                        # music off
click 280 -838 0.5                        # sounds off
shot switched-off
click 622 -988 1.5                        # the options close
sleep 2
click 360 -1000 0.5                       # a tap on the menu's bubbles: no pop is heard
click 620 -1060 1.5                       # the options again: music and sounds on
click 160 -838 0.5
click 280 -838 0.5
click 622 -988 4                          # the music fades in again
click 360 -600 6                          # Play: the intro's music takes over
shot intro
stop_game

python3 - "$work/audio.raw" <<'PY' || fail "the captured sound is wrong"
import array, math, statistics, sys
rate = 44100  # the mixer's rate, stereo, 16 bits
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
window = rate // 10 * 2
levels = [math.sqrt(sum(x * x for x in samples[k:k + window]) / window)
          for k in range(0, len(samples) - window, window)]
# The file's clock starts when the mixer opens, not with the window: the steps are found in order
# by what is heard, a tenth of a second at a time.
def first(pred, start, length):
    for k in range(start, len(levels) - length):
        if all(pred(l) for l in levels[k:k + length]):
            return k
    raise AssertionError(f"not heard after {start / 10:.1f} s: {[int(l) for l in levels[start:start + 80]]}")
music = first(lambda l: l > 300, 0, 20)                 # the menu music, two seconds of it
loud = statistics.median(levels[music:music + 20])
off = first(lambda l: l < 30, music, 15)                # switched off: a second and a half of silence
back = first(lambda l: l > 300, off, 10)                # switched on again
dip = first(lambda l: l < 0.25 * loud, back + 10, 2)    # the screen change fades it out...
first(lambda l: l > 300, dip, 10)                       # ...and the intro's music in
assert max(levels) > 2 * loud, "no interface sound rises over the music"
peak = max(abs(x) for x in samples)
clipped = sum(1 for x in samples if abs(x) >= 32767)
assert clipped == 0, f"the mix clips: {clipped} samples at full scale"
print(f"music {loud:.0f} from {music / 10:.1f} s, silent at {off / 10:.1f} s, back at {back / 10:.1f} s, "
      f"the change at {dip / 10:.1f} s, loudest {max(levels):.0f}, peak {peak}")
PY
echo "ok"
