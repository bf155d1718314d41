#!/usr/bin/env bash
# Sets up a Debian machine, builds Corvalindo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target Corvalindo
exec build/src/app/Corvalindo "$@"
