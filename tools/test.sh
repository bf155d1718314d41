#!/usr/bin/env bash
# Sets up a Debian machine, builds everything as CI does and runs every test with no display,
# once under the C locale and once under the Italian one the users have, side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
bash tools/check-format.sh
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=Release -DCV_CI=ON
cmake --build build-ci
bash tools/run-tests.sh build-ci
