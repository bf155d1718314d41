#!/usr/bin/env bash
# Sets up a Debian machine, builds everything as CI does and runs every test with no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
bash tools/check-format.sh
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=Release -DCV_CI=ON
cmake --build build-ci
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-ci --output-on-failure -j "$(nproc)"
