#!/usr/bin/env bash
# Runs every test of a build directory (default: build) under LC_ALL=C and under
# LC_ALL=it_IT.UTF-8 at the same time, each with half the processors (or CV_TEST_JOBS); prints
# both summaries and the full log of a run that failed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
# The tests are listed once, before the two runs share the build directory.
ctest --test-dir "$build" -N >/dev/null
jobs=${CV_TEST_JOBS:-$((($(nproc) + 1) / 2))}
locales=(C it_IT.UTF-8)
pids=()
for loc in "${locales[@]}"; do
  LC_ALL=$loc ctest --test-dir "$build" --output-on-failure -j "$jobs" >"$build/ctest-$loc.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!locales[@]}"; do
  log="$build/ctest-${locales[$i]}.log"
  if wait "${pids[$i]}"; then
    echo "== LC_ALL=${locales[$i]}: $(grep -E 'tests passed' "$log")"
  else
    status=1
    echo "== LC_ALL=${locales[$i]}: FAILED"
    cat "$log"
  fi
done
exit $status
