#!/bin/sh
# scripts/install-data.sh on a fresh and on an existing data folder: missing help pages,
# pictures and sound cues are added, nothing that is there is replaced or removed, quizzes and settings are the
# host's own.
set -eu
script="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

from="$tmp/build/Nifelt"
mkdir -p "$from/Lyde" "$from/Information/Tekstfiler/billeder" "$from/Billeder" "$from/Personer" "$from/Spil/Runde2" "$from/Egenskaber"
echo ny > "$from/Information/Tekstfiler/Velkommen.html"
echo ny > "$from/Information/Tekstfiler/Ny Quiz.html"
echo ny > "$from/Information/Tekstfiler/billeder/panel.png"
echo ny > "$from/Billeder/Baggrund03.bmp"
echo ny > "$from/Personer/Orvine.bmp"
echo ny > "$from/Spil/Danmark rundt.opt"
echo ny > "$from/Lyde/Tik.wav"
echo ny > "$from/Lyde/FeltVundet.wav"

# A fresh folder is the whole copy.
"$script" "$from" "$tmp/fresh" > /dev/null
[ -f "$tmp/fresh/Spil/Danmark rundt.opt" ] || fail "fresh copy lacks the quizzes"
[ -d "$tmp/fresh/Egenskaber" ] || fail "fresh copy lacks Egenskaber"

# An existing folder keeps its files and gets only what it lacks.
to="$tmp/home/Nifelt"
mkdir -p "$to/Information/Tekstfiler" "$to/Spil" "$to/Personer" "$to/Lyde"
echo egen > "$to/Lyde/Tik.wav"
echo egen > "$to/Information/Tekstfiler/Velkommen.html"
echo egen > "$to/Personer/Orvine.bmp"
echo egen > "$to/Personer/Karen.bmp"
echo egen > "$to/Spil/Min quiz.opt"
"$script" "$from" "$to"
[ "$(cat "$to/Information/Tekstfiler/Velkommen.html")" = egen ] || fail "a help page was replaced"
[ "$(cat "$to/Personer/Orvine.bmp")" = egen ] || fail "a portrait was replaced"
[ -f "$to/Personer/Karen.bmp" ] || fail "the host's own portrait was removed"
[ "$(cat "$to/Information/Tekstfiler/Ny Quiz.html")" = ny ] || fail "a missing help page was not added"
[ -f "$to/Information/Tekstfiler/billeder/panel.png" ] || fail "a missing help picture was not added"
[ -f "$to/Billeder/Baggrund03.bmp" ] || fail "a missing picture folder was not added"
[ "$(cat "$to/Lyde/Tik.wav")" = egen ] || fail "the host's own sound cue was replaced"
[ "$(cat "$to/Lyde/FeltVundet.wav")" = ny ] || fail "a missing sound cue was not added"
[ -f "$to/Spil/Min quiz.opt" ] || fail "the host's quiz was removed"
[ ! -e "$to/Spil/Danmark rundt.opt" ] || fail "a sample quiz came back into the host's quiz folder"
[ ! -e "$to/Egenskaber" ] || fail "the settings folder was touched"
echo ok
