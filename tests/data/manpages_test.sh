#!/bin/sh
# The manual pages: groff formats them without a warning, and nifelt-quiz.6 describes every
# command that nifelt-quiz's usage text names.
# Usage: manpages_test.sh NIFELT_QUIZ MANPAGE_DIR
set -eu
tool="$1"
dir="$2"
fail() { echo "FAIL: $*"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for page in nifelt.6.gz nifelt-quiz.6.gz; do
  [ -s "$dir/$page" ] || fail "no $page"
  LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l -Tutf8 "$dir/$page" > "$work/page.txt" 2> "$work/warnings.txt"
  [ ! -s "$work/warnings.txt" ] || { cat "$work/warnings.txt"; fail "$page has warnings"; }
done

# "nifelt-quiz" alone prints its usage, one "nifelt-quiz COMMAND ..." line per command.
"$tool" > /dev/null 2> "$work/usage.txt" || true
awk '$1 == "nifelt-quiz" { print $2 }' "$work/usage.txt" > "$work/commands.txt"
[ -s "$work/commands.txt" ] || fail "no commands in the usage text"
LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l -Tutf8 "$dir/nifelt-quiz.6.gz" 2>/dev/null | sed 's/.\x08//g' > "$work/page.txt"
# Each command has its own paragraph, which begins with the command (7 spaces in).
while read -r command; do
  grep -qE -- "^ {7}$command( |\$)" "$work/page.txt" || fail "nifelt-quiz.6 does not describe \"$command\""
done < "$work/commands.txt"
echo "manual pages checked: $(tr '\n' ' ' < "$work/commands.txt")"
