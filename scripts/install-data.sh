#!/usr/bin/env bash
# Installs the data folder the build assembled (FROM) as the user's data folder (TO).
#
# A missing TO is copied whole. An existing one gets the help pages, pictures and sound cues it
# lacks, so a newer build brings its new pages, pictures and cues along; a file that is there
# already (a cue the host replaced with a sound of their own, say) is never
# replaced or removed, and the quizzes (Spil) and the settings (Egenskaber) are left alone: a
# sample quiz the host deleted stays deleted.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: install-data.sh FROM TO" >&2
  exit 2
fi
from="$1"
to="$2"
if [ ! -d "$from" ]; then
  echo "install-data.sh: no data folder at $from" >&2
  exit 1
fi
if [ ! -e "$to" ]; then
  echo "Installing the data folder into $to"
  cp -r "$from" "$to"
  exit 0
fi
for sub in Information Personer Billeder Lyde; do
  [ -d "$from/$sub" ] || continue
  mkdir -p "$to/$sub"
  # -n: an existing file is kept as it is.
  cp -rn "$from/$sub/." "$to/$sub/"
done
