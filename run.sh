#!/usr/bin/env bash
# Sets Nifelt up and starts it: installs what is missing, builds, installs the data folder
# into ~/Nifelt when it is not there yet, and starts the program.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"

scripts/ensure-packages.sh
scripts/build.sh

data="$HOME/Nifelt"
if [ ! -d "$data" ]; then
  echo "Installing the data folder into $data"
  cp -r build/data/Nifelt "$data"
fi

exec build/app/nifelt "$@"
