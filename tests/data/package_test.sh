#!/bin/sh
# Builds the Debian package from the build folder into a temporary folder and checks it: its
# control fields, its files, and that lintian finds no error.
# Usage: package_test.sh BUILD_DIR VERSION SANITIZED(ON/OFF)
set -eu
build="$1"
version="$2"
if [ "$3" = ON ]; then
  echo "a sanitized build is not packaged: skipped"
  exit 77
fi
if ! command -v dpkg-deb >/dev/null 2>&1; then
  echo "dpkg-deb is missing (not a Debian system): skipped"
  exit 77
fi

fail() { echo "FAIL: $*"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" > "$work/cpack.txt" 2>&1) || { cat "$work/cpack.txt"; fail "cpack"; }
arch="$(dpkg --print-architecture)"
deb="$work/nifelt_${version}-1_${arch}.deb"
[ -f "$deb" ] || { ls "$work"; fail "no nifelt_${version}-1_${arch}.deb"; }

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = nifelt ] || fail "Package: $(field Package)"
[ "$(field Version)" = "${version}-1" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = misc ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ "$(field Homepage)" = https://www.nifelt.dk ] || fail "Homepage: $(field Homepage)"
field Maintainer | grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' || fail "Maintainer: $(field Maintainer)"
depends="$(field Depends)"
# From dpkg-shlibdeps: the C library and Qt's widget library, with versions; and the fonts.
for dep in 'libc6 (>= ' 'libqt6widgets6 (>= ' 'libjpeg62-turbo (>= ' fonts-wine qt6-translations-l10n; do
  case ", $depends," in
    *", $dep"*) ;;
    *) fail "Depends lacks $dep: $depends" ;;
  esac
done
# The description: a synopsis and a long text.
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description"

# The files: the programs, the manual pages, the desktop files, the data folder, the licence;
# everything below /usr and owned by root.
dpkg-deb -c "$deb" > "$work/list.txt"
# "-rw-r--r-- root/root 7536 2026-12-15 12:00 ./usr/...": the path is all after the fifth field.
sed -E 's|^([^ ]+ +){5}||; s|^\./|/|; s|/$||' "$work/list.txt" > "$work/files.txt"
id=dk.nifelt.Nifelt
for f in /usr/bin/nifelt /usr/bin/nifelt-quiz \
         /usr/share/man/man6/nifelt.6.gz /usr/share/man/man6/nifelt-quiz.6.gz \
         /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
         /usr/share/icons/hicolor/48x48/apps/$id.png /usr/share/icons/hicolor/256x256/apps/$id.png \
         "/usr/share/nifelt/Nifelt/Spil/Danmark rundt.opt" "/usr/share/nifelt/Nifelt/Spil/Runde2/Danmark rundt.opt" \
         /usr/share/nifelt/Nifelt/Information/Tekstfiler/Velkommen.html /usr/share/nifelt/Nifelt/Egenskaber \
         /usr/share/doc/nifelt/copyright /usr/share/doc/nifelt/changelog.Debian.gz; do
  grep -qxF "$f" "$work/files.txt" || fail "$f is not in the package"
done
if grep -v -e '^/usr$' -e '^/usr/' -e '^/$' "$work/files.txt"; then fail "files outside /usr"; fi
if grep -e '^/usr/local' "$work/files.txt"; then fail "files in /usr/local"; fi
if awk '$2 != "root/root"' "$work/list.txt" | grep .; then fail "files not owned by root"; fi
grep '^-rwxr-xr-x .* \./usr/bin/nifelt$' "$work/list.txt" >/dev/null || fail "/usr/bin/nifelt is not executable"

# lintian: no error (the warnings left are listed in the README).
lintian --fail-on error --tag-display-limit 0 "$deb" > "$work/lintian.txt" 2>&1 || { cat "$work/lintian.txt"; fail "lintian"; }
cat "$work/lintian.txt"
echo "packaged and checked: $(basename "$deb")"
