#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a while (default 20 s).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/common.sh"
vek_install_packages
seconds="${1:-20}"
build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja -DVEK36_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(vek_jobs)"
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "No fuzz targets."
  exit 0
fi
for t in "${targets[@]}"; do
  [ -f "$t" ] && [ -x "$t" ] || continue # skips the build's *_autogen folders
  name="$(basename "$t")"
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds="$root/fuzz/seeds/$name"
  [ -d "$seeds" ] || seeds=""
  echo "Fuzzing $name for $seconds s"
  ASAN_OPTIONS="detect_leaks=0" UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1" "$t" -max_total_time="$seconds" -print_final_stats=0 "$corpus" $seeds \
    >"$build/$name.log" 2>&1 || { tail -50 "$build/$name.log"; exit 1; }
done
echo "Fuzzing passed."
