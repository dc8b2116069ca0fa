#!/usr/bin/env bash
# Installs what is missing, builds Nifelt and runs every test headless.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"

scripts/ensure-packages.sh
scripts/build.sh

export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "$(nproc)"
