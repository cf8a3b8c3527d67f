#!/usr/bin/env bash
# Builds ForkGauge and runs every test. With --sanitize, in a separate tree built with ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
args=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  args=(-DFG_SANITIZE=ON -DFG_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
bash scripts/build.sh "$dir" "${args[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
