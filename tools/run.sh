#!/usr/bin/env bash
# Sets up a Debian machine, builds Corvalindo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# The build goes into this copy of the sources: a user who cannot write there runs the program that
# root installed from it.
if [[ ! -w . || (-e build && ! -w build) ]]; then
  echo "$(pwd) belongs to $(stat -c %U .), and this user cannot build there. Once root has installed" \
    "the program from it ('cmake --install build'), start it with the command Corvalindo; or build a" \
    "copy of your own." >&2
  exit 1
fi
bash tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target Corvalindo
exec build/src/app/Corvalindo "$@"
