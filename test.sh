#!/usr/bin/env bash
# Installs what is missing, builds Nifelt and runs every test headless: once in ./build, then
# again in ./build-asan, built with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, where any finding fails its test.
# NIFELT_SKIP_SANITIZED=1 leaves out the second run (for a quick check while working).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"

# Xvfb and openbox: the tests that need a real window manager; dpkg-dev, file and lintian: the test
# that builds and checks the Debian package; man-db: the check of the manual pages; chromium,
# chromium-driver and python3-selenium: the phone page in a real browser.
scripts/ensure-packages.sh xvfb openbox dpkg-dev file lintian man-db chromium chromium-driver python3-selenium
scripts/build.sh

export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j "$(nproc)")

if [ "${NIFELT_SKIP_SANITIZED:-0}" != 1 ]; then
  if [ ! -f build-asan/build.ninja ]; then
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIFELT_SANITIZE=ON
  fi
  cmake --build build-asan -j "$(nproc)"
  export ASAN_OPTIONS=detect_leaks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  (cd build-asan && ctest --output-on-failure -j "$(nproc)")
fi
