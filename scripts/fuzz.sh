#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus ASan and UBSan) in build-fuzz and runs each
# for a short while (SECONDS each). Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
dir=build-fuzz
bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DFG_BUILD_FUZZ=ON -DFG_SANITIZE=ON \
  -DFG_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target key_value_box_fuzz png_decoder_fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
corpus=$work/corpus
mkdir "$corpus"
cp tests/engine/native/fuzz/corpus/* "$corpus"/
TMPDIR=$work "$dir"/tests/engine/native/fuzz/key_value_box_fuzz -max_total_time="$seconds" -max_len=65536 \
  -rss_limit_mb=2048 -print_final_stats=1 "$corpus"
png_corpus=$work/png-corpus
mkdir "$png_corpus"
cp tests/engine/render/fuzz/corpus/* "$png_corpus"/
TMPDIR=$work "$dir"/tests/engine/render/fuzz/png_decoder_fuzz -max_total_time="$seconds" -max_len=65536 \
  -rss_limit_mb=2048 -print_final_stats=1 "$png_corpus"
