#!/usr/bin/env bash
# Builds Vek36 and starts it on a local data folder, build/data/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/common.sh"
vek_install_packages

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "$(vek_jobs)"
mkdir -p "$build/data"
if [ ! -x "$build/app/Vek36" ]; then
  echo "Built the libraries, tests and benchmarks; the Vek36 program itself is not part of this build yet."
  exit 0
fi
exec "$build/app/Vek36" "$@"
