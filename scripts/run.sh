#!/usr/bin/env bash
# Builds Vek36 and starts it on a local data folder, build/data/, in its window (offscreen when there is
# no display). The INI file beside the program is
# written when missing: off the console, the data folder, and the keyboard's serial port only when
# VEK36_KEYBOARD_PORT names one.
#
# With --simulated first: the console without its hardware. A simulated keyboard on a pseudo-terminal and
# a simulated Kaleon switcher on 127.0.0.1 drive a copy of the program in build/simulated/, with its own
# INI file and data (made on the first run and kept); the terminal takes console keys.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/common.sh"
vek_install_packages

simulated=false
if [ "${1:-}" = "--simulated" ]; then
  simulated=true
  shift
fi

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
# Without a display the window is drawn offscreen.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
if $simulated; then
  cmake --build "$build" -j "$(vek_jobs)" --target Vek36 Vek36Simulated
  exec "$build/tests/Vek36Simulated" --program "$build/app/Vek36" --folder "$build/simulated" "$@"
fi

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
exec "$build/app/Vek36" "$@"
