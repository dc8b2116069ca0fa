#!/bin/sh
# Runs the phone page's test program when headless Chromium, its driver and selenium are there
# (Debian chromium, chromium-driver, python3-selenium, installed by test.sh); exits 77 (skipped)
# when one is missing.
set -u
program="$1"
shift
[ -x /usr/bin/chromium ] && [ -x /usr/bin/chromedriver ] || { echo "chromium or chromium-driver is missing"; exit 77; }
/usr/bin/python3 -c "import selenium" 2>/dev/null || { echo "python3-selenium is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$program" "$@"
