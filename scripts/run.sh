#!/usr/bin/env bash
# Builds Vek36 and starts it on a local data folder, build/data/, in its window (offscreen when there is
# no display). The INI file beside the program is
# written when missing: off the console, the data folder, and the keyboard's serial port only when
# VEK36_KEYBOARD_PORT names one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/common.sh"
vek_install_packages

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "$(vek_jobs)"
mkdir -p "$build/data"
ini="$build/app/Vek36.ini"
if [ ! -f "$ini" ]; then
  {
    printf '[RUN]\nOn_Board=False\n[PATH]\nData=%s/\n' "$build/data"
    if [ -n "${VEK36_KEYBOARD_PORT:-}" ]; then
      printf '[COM]\nPort=%s\n' "$VEK36_KEYBOARD_PORT"
    fi
  } >"$ini"
fi
# Without a display the window is drawn offscreen.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
exec "$build/app/Vek36" "$@"
