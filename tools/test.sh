#!/usr/bin/env bash
# Installs what is missing, builds the three builds and runs their test
# suites: the Windows build and its tests, and beside them, from the start,
# the native and fuzz builds with the native tests and a short run of every
# fuzz target (about a minute). Exits non-zero when a build or any test
# fails.
# TARVENOL_JOBS, when set, caps the compile and test jobs (default: the
# cores; the Windows programs run twice as many).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" || exit 1
echo "== installs: $SECONDS s =="
mkdir -p "$root/build"
jobs=${TARVENOL_JOBS:-$(nproc)}
# A Windows program spends most of its time waiting for the editor's
# windows (the suite's CPU time is about a third of its programs' time):
# twice as many run side by side as there are cores.
win_jobs=$((jobs * 2))
status=0

# The Windows build and its suite are the longest path: the native and fuzz
# builds and their tests go beside them at a lower priority, taking the
# cores the Windows build leaves at its links and the Windows programs
# leave while they wait on the editor's windows. Their output is kept in
# build/side.log and shown when the Windows suite has ended. A build that
# fails fails the run.
side() {
  local rc=0 start=$SECONDS native_pid=
  if nice -n 10 "$root/tools/build.sh" native; then
    echo "== native build: $((SECONDS - start)) s =="
    # The native tests go on while the fuzz build compiles.
    (start=$SECONDS
     cd "$root/build/native" && nice -n 10 ctest --output-on-failure -j"$jobs" > "$root/build/native-ctest.log" 2>&1
     rc=$?
     echo "== native tests: $((SECONDS - start)) s ==" >> "$root/build/native-ctest.log"
     exit $rc) &
    native_pid=$!
  else
    echo "== native build failed =="
    rc=1
  fi
  start=$SECONDS
  if nice -n 10 "$root/tools/build.sh" fuzz; then
    echo "== fuzz build: $((SECONDS - start)) s =="
    start=$SECONDS
    (cd "$root/build/fuzz" && nice -n 10 ctest --output-on-failure -j"$jobs" > "$root/build/fuzz-ctest.log" 2>&1) || rc=1
    echo "== fuzz targets, short runs: $((SECONDS - start)) s ==" >> "$root/build/fuzz-ctest.log"
  else
    echo "== fuzz build failed =="
    rc=1
  fi
  if [ -n "$native_pid" ]; then wait $native_pid || rc=1; fi
  echo "== native tests =="
  cat "$root/build/native-ctest.log" 2>/dev/null
  echo "== fuzz targets, short runs =="
  cat "$root/build/fuzz-ctest.log" 2>/dev/null
  return $rc
}
rm -f "$root/build/native-ctest.log" "$root/build/fuzz-ctest.log"
side > "$root/build/side.log" 2>&1 &
side_pid=$!

start=$SECONDS
if ! "$root/tools/build.sh" windows; then
  echo "== windows build failed =="
  wait $side_pid
  cat "$root/build/side.log"
  exit 1
fi
echo "== windows build: $((SECONDS - start)) s =="

echo "== windows tests (Wine) =="
start=$SECONDS
# Each program runs on a copy of this prefix with an X display of its own
# (build/windows/wine-run.sh): prepared once here, before they start.
export TARVENOL_WINEPREFIX="$root/build/windows/wineprefix"
"$root/tools/wine-prefix.sh" || status=1
# Under Wine's heap checking: the nearest thing to a sanitizer the Windows
# build has.
(cd "$root/build/windows" && WINEDEBUG=warn+heap ctest --output-on-failure -j"$win_jobs") |
  tee "$root/build/windows-ctest.log" || status=1
echo "== windows tests: $((SECONDS - start)) s =="

wait $side_pid || status=1
cat "$root/build/side.log"

echo "== summary =="
# The failures themselves, last, where a cut log still shows them.
for log in native windows fuzz; do
  grep -a -E -A6 '^[^ ]*: Failure|^\[  FAILED  \] [A-Za-z]' "$root/build/$log-ctest.log" 2>/dev/null |
    grep -a -v -E 'fixme:|^\[  FAILED  \] [0-9]+ tests?, listed below' | head -60
done
echo "native:  $(grep -E 'tests passed' "$root/build/native-ctest.log" || echo 'no result')"
echo "windows: $(grep -E 'tests passed' "$root/build/windows-ctest.log" || echo 'no result')"
echo "fuzz:    $(grep -E 'tests passed' "$root/build/fuzz-ctest.log" || echo 'no result')"
echo "== all, installs included: $SECONDS s =="
exit $status
