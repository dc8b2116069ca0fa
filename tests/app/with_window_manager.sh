#!/bin/sh
# Runs a test program on a virtual X display with a real window manager (Xvfb and openbox), for
# what only a window manager shows: frames put back after full screen, placement by the frame.
# Exits 77 (skipped) when Xvfb or openbox is not installed.
set -u
program="$1"
command -v Xvfb >/dev/null 2>&1 && command -v openbox >/dev/null 2>&1 || { echo "Xvfb or openbox is missing"; exit 77; }

work=$(mktemp -d)
trap 'kill "$wm" "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT INT TERM
# Xvfb picks a free display and writes its number once it accepts connections.
mkfifo "$work/fd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/fd" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r display <"$work/fd" || { cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"
HOME="$work" openbox >"$work/openbox.log" 2>&1 &
wm=$!
# No desktop bus: without one, D-Bus would launch a bus daemon of its own on the new display.
DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb "$program"
