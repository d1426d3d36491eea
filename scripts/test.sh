#!/usr/bin/env bash
# Builds Vek36 and runs the whole test suite. --sanitize: the same in build-asan/ with ASan and UBSan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/common.sh"
vek_install_packages

build="$root/build"
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-asan"
  flags=(-DVEK36_SANITIZE=ON -DVEK36_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
export QT_QPA_PLATFORM=offscreen

cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(vek_jobs)"
ctest --test-dir "$build" --output-on-failure -j "$(vek_jobs)" --timeout 300
