#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a game that runs on its own: started from another
# folder, with the source and build trees hidden from it, it opens its window and shows the main
# menu; its desktop entry validates and opens kelvarin:// links; its icon comes at every size.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)

# Hidden: the trees are covered by empty folders in a mount namespace of the test's own.
if [ -z "${KEL_INSIDE:-}" ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
  exec env KEL_INSIDE=1 unshare --mount "${as_root[@]}" bash "$0" "$@"
fi

source "$here/window_lib.sh"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }
game="$prefix/bin/kelvarin"
[ -x "$game" ] || fail "no kelvarin in $prefix/bin"

entry="$prefix/share/applications/kelvarin.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'MimeType=x-scheme-handler/kelvarin;' "$entry" || fail "the desktop entry does not take kelvarin:// links"
grep -qx "Exec=$game %u" "$entry" || fail "the desktop entry does not start the installed game: $(grep ^Exec "$entry")"
for size in 16 32 48 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/kelvarin.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}x${size} icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/kelvarin.svg" ] || fail "no scalable icon"

mount -t tmpfs none "$source_dir" || fail "cannot hide the source tree"
case "$build/" in
  "$source_dir"/*) ;;
  *) mount -t tmpfs none "$build" || fail "cannot hide the build tree" ;;
esac
[ -z "$(ls -A "$source_dir")" ] || fail "the source tree is still there"

mkdir -p "$work/elsewhere"
cd "$work/elsewhere" || fail "no folder to start from"
open_display
start_game "$work/data"
shot installed
# The main menu is on screen: the orange of its Play button beside the word, where a blank window would be dark.
colour=$(colour_at 520 -600)
read -r r g b <<<"$(printf '%d %d %d' "0x${colour:1:2}" "0x${colour:3:2}" "0x${colour:5:2}")"
stop_game
grep -q "no content folder" "$work/out" && fail "the installed game found no content"
[ "$r" -gt 200 ] && [ "$b" -lt 120 ] || fail "the installed game shows no main menu (colour $r $g $b)"
echo "ok"
