#!/usr/bin/env bash
# Builds the Debian package DIR/nifelt_<version>-1_<architecture>.deb from a clean build of the
# programs, with Debian's compiler and linker flags (dpkg-buildflags), in a temporary folder.
# Usage: scripts/package.sh DIR
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: package.sh DIR" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1"
out="$(cd "$1" && pwd)"
cd "$here"

scripts/ensure-packages.sh dpkg-dev file

build="$(mktemp -d "${TMPDIR:-/tmp}/nifelt-package.XXXXXX")"
trap 'rm -rf "$build"' EXIT

CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DNIFELT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB -B "$out")
rm -rf "$out/_CPack_Packages"
ls "$out"/nifelt_*.deb
