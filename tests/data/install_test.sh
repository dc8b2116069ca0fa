#!/bin/sh
# Installs the build into a temporary prefix and checks the installation: the programs, the data
# folder, the icons, a desktop entry and AppStream metadata that their validators accept, and the
# installed program's first start with an empty home, which brings the data folder home.
# Usage: install_test.sh BUILD_DIR
set -eu
build="$1"
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is missing (scripts/ensure-packages.sh installs it): skipped"
    exit 77
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
id=dk.nifelt.Nifelt
for f in bin/nifelt bin/nifelt-quiz \
         "share/nifelt/Nifelt/Spil/Danmark rundt.opt" "share/nifelt/Nifelt/Spil/Runde2/Danmark rundt.opt" \
         share/nifelt/Nifelt/Information/Tekstfiler/Velkommen.html \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/nifelt" ] || fail "bin/nifelt is not a program"
[ -d "$prefix/share/nifelt/Nifelt/Egenskaber" ] || fail "the data folder has no Egenskaber"
for n in 16 22 24 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${n}x$n/apps/$id.png" ] || fail "no $n x $n icon"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" > "$work/desktop.txt" 2>&1 || true
[ ! -s "$work/desktop.txt" ] || { cat "$work/desktop.txt"; fail "desktop-file-validate"; }
grep -qx 'Exec=nifelt' "$prefix/share/applications/$id.desktop" || fail "Exec is not nifelt"
grep -qx 'Categories=Game;BoardGame;' "$prefix/share/applications/$id.desktop" || fail "not in Game"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > "$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt"; fail "appstreamcli validate"; }
if grep -Eq '^[EWI]:' "$work/appstream.txt"; then cat "$work/appstream.txt"; fail "appstreamcli has remarks"; fi

# The first start with an empty home copies the data folder there and shows both windows (the
# start-up probe reports when they have painted and ends the program).
home="$work/home"
mkdir "$home"
out="$(cd "$work" && HOME="$home" QT_QPA_PLATFORM=offscreen NIFELT_STARTUP_PROBE=1 timeout 120 "$prefix/bin/nifelt" 2>/dev/null)" ||
  fail "the installed nifelt did not start"
[ "$out" = painted ] || fail "the installed nifelt gave: $out"
[ -f "$home/Nifelt/Spil/Natur og viden.opt" ] || fail "no quizzes in ~/Nifelt"
[ -f "$home/Nifelt/Spil/Runde2/Natur og viden.opt" ] || fail "no second rounds in ~/Nifelt"
[ -f "$home/Nifelt/Information/Tekstfiler/Velkommen.html" ] || fail "no help pages in ~/Nifelt"
[ -d "$home/Nifelt/Egenskaber" ] || fail "no Egenskaber in ~/Nifelt"
[ -z "$(ls -A "$home" | grep -v '^Nifelt$' | grep '^\.Nifelt' || true)" ] || fail "a temporary folder was left"
"$prefix/bin/nifelt-quiz" check "$home/Nifelt/Spil/Natur og viden.opt" >/dev/null || fail "the copied quiz is not playable"
echo "installed, validated and started"
