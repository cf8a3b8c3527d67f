#!/usr/bin/env bash
# Builds ForkGauge and starts it in its window. Extra arguments go to the app (see: forkgauge --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build
exec "$PWD/build/app/forkgauge" --resources "$PWD/build/resources" "$@"
