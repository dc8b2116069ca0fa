#!/usr/bin/env bash
# Configures (once) and builds Nifelt into ./build: the named targets, or everything.
# Usage: scripts/build.sh [target ...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
cmake --build build -j "$(nproc)" "${targets[@]}"
