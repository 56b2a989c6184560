#!/usr/bin/env bash
# Makes the README's pictures from the real game at 1280x720: docs/screenshots/machine.jpg, the pirates' machine after
# a line win, and docs/screenshots/tour.jpg, a sheet of the lobby, the pirates' bonus game, a mega win and the coin
# shop. The stops of the spins are queued, so each shows what it should; only the bonus game's tiles are dealt anew.
#   tools/screenshots.sh
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
. tools/setup/setup.sh

set_up
build release korvana-bake korvana-drive korvana-sheet
bake --size 1280x720

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

say "Playing the pirates' machine"
console="$shots/console.txt"
if ! build/release/korvana-drive --size 1280x720 2>"$console" <<SCRIPT; then
open 4
# J, J and a wild on one line
stops 20,20,20,20,20
tap SpinButton
until WinEvent.LINE_WINS
wait 1.5
shot $shots/machine.png

open lobby
wait 2
shot $shots/lobby.png

# Three bonus symbols along the top row
open 4
stops 4,10,31,1,1
tap SpinButton
until ModuleEventType.BONUS_GAME_LOADED
wait 1
tap btnStart
wait 1
tap landSelector0
wait 1
tap item2
wait 1
tap item5
wait 1
tap item7
wait 1
shot $shots/bonus.png

# Four wilds along the middle row
open 4
stops 33,4,9,13,9
tap SpinButton
until WinEvent.MEGA_WIN
wait 4
shot $shots/mega.png
wait 10
tap btn-buy-coins
wait 2
shot $shots/shop.png
SCRIPT
    tail -n 20 "$console" >&2
    fail "The game did not play as the pictures need."
fi

say "Writing docs/screenshots"
build/release/korvana-sheet docs/screenshots/machine.jpg "$shots/machine.png"
build/release/korvana-sheet --columns 2 --gap 8 docs/screenshots/tour.jpg \
    "$shots/lobby.png" "$shots/bonus.png" "$shots/mega.png" "$shots/shop.png"
ls -l docs/screenshots
