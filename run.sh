#!/usr/bin/env bash
# Sets Nifelt up and starts it: installs what is missing, builds what the program needs (the
# program, its data folder and the tools that make them; ./test.sh builds the tests too),
# installs the data folder into ~/Nifelt when it is not there yet (or adds the help pages and
# pictures an existing one lacks), and starts the program.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"

scripts/ensure-packages.sh
scripts/build.sh nifelt_program

scripts/install-data.sh build/data/Nifelt "$HOME/Nifelt"

exec build/app/nifelt "$@"
