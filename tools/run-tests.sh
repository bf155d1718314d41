#!/usr/bin/env bash
# Runs every test of a build directory (default: build) under LC_ALL=it_IT.UTF-8 and, but for the
# further desktops' window tests, under LC_ALL=C, at the same time, each with as many jobs as
# processors (or CV_TEST_JOBS): most tests wait on a window manager, a printing system or a bound
# rather than compute. Prints both summaries, with the tests each pass skipped and why, and the full
# log of a run that failed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
# The tests are listed once, before the two runs share the build directory.
ctest --test-dir "$build" -N >/dev/null
jobs=${CV_TEST_JOBS:-$(nproc)}
locales=(C it_IT.UTF-8)

# The tests a pass skipped, one a line: name, then the reason the test gave (the first line of its
# skip message), read from the pass's JUnit report. A test that reports a failure as well is marked.
saltati() {
  awk '
    function testo(s) {
      gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'"'"'", s)
      gsub(/&amp;/, "\\&", s); return s
    }
    /<testcase / {
      match($0, /name="[^"]*"/); nome = testo(substr($0, RSTART + 6, RLENGTH - 7))
      saltato = ($0 ~ /status="notrun"/); motivo = ""; segue = 0; fallito = 0; next
    }
    saltato && segue && motivo == "" { motivo = testo($0); sub(/^<system-out>/, "", motivo) }
    saltato && /: Skipped$/ { segue = 1 }
    saltato && /\[  FAILED  \]/ { fallito = 1 }
    saltato && /<\/testcase>/ {
      printf "%s%s: %s\n", (fallito ? "FAILED " : ""), nome, (motivo == "" ? "(no reason given)" : motivo)
      saltato = 0
    }
  ' "$1"
}

pids=()
for loc in "${locales[@]}"; do
  # The program's windows on the further X desktops (another type, text scale, panel, monitors or
  # theme) check the desktop's part, which no locale changes: the Italian pass runs them, the C pass
  # runs every window on the first desktop only.
  solo=()
  [[ $loc == C ]] && solo=(-LE altro_desktop)
  # A skipped test's output is kept whole in the report, for its reason.
  LC_ALL=$loc ctest --test-dir "$build" --output-on-failure -j "$jobs" --test-output-size-passed 65536 \
    "${solo[@]}" --output-junit "ctest-$loc.xml" >"$build/ctest-$loc.log" 2>&1 &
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
  elenco=$(saltati "$build/ctest-${locales[$i]}.xml" 2>/dev/null || true)
  if [[ -z $elenco ]]; then
    echo "   0 tests skipped"
  else
    echo "   $(wc -l <<<"$elenco") tests skipped:"
    sed 's/^/     /' <<<"$elenco"
    # ctest counts a skip over any failure; a test that also failed fails the pass.
    if grep -q '^FAILED ' <<<"$elenco"; then
      status=1
      echo "== LC_ALL=${locales[$i]}: FAILED (a skipped test reported a failure)"
    fi
  fi
done
exit $status
