#!/usr/bin/env bash
# Sets Nifelt up and starts it: installs what is missing, builds, installs the data folder
# into ~/Nifelt when it is not there yet (or adds the help pages and pictures an existing one
# lacks), and starts the program.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"

scripts/ensure-packages.sh
scripts/build.sh

scripts/install-data.sh build/data/Nifelt "$HOME/Nifelt"

exec build/app/nifelt "$@"
