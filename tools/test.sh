#!/usr/bin/env bash
# Installs what is missing, builds the three builds and runs their test
# suites: the Windows build and its tests, and beside them the native and
# fuzz builds with the native tests and a short run of every fuzz target
# (about a minute). Exits non-zero when a build or any test fails.
# TARVENOL_JOBS, when set, caps the compile and test jobs (default: the cores).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" || exit 1
mkdir -p "$root/build"
start=$SECONDS
"$root/tools/build.sh" windows || exit 1
echo "== windows build: $((SECONDS - start)) s =="

jobs=${TARVENOL_JOBS:-$(nproc)}
status=0

# The Windows programs spend much of their time waiting on the editor's
# windows: the native and fuzz builds and their tests go beside them, at a
# lower priority, their output kept in build/side.log and shown when the
# Windows suite has ended. A build that fails fails the run.
side() {
  local rc=0 start=$SECONDS
  if nice -n 10 "$root/tools/build.sh" native; then
    echo "== native build: $((SECONDS - start)) s =="
    echo "== native tests =="
    (cd "$root/build/native" && nice -n 10 ctest --output-on-failure -j"$jobs") | tee "$root/build/native-ctest.log" || rc=1
  else
    echo "== native build failed =="
    rc=1
  fi
  start=$SECONDS
  if nice -n 10 "$root/tools/build.sh" fuzz; then
    echo "== fuzz build: $((SECONDS - start)) s =="
    echo "== fuzz targets, short runs =="
    local fuzz_jobs=$(( jobs >= 3 ? 3 : 2 ))
    (cd "$root/build/fuzz" && nice -n 10 ctest --output-on-failure -j"$fuzz_jobs") | tee "$root/build/fuzz-ctest.log" || rc=1
  else
    echo "== fuzz build failed =="
    rc=1
  fi
  return $rc
}
rm -f "$root/build/native-ctest.log" "$root/build/fuzz-ctest.log"
side > "$root/build/side.log" 2>&1 &
side_pid=$!

echo "== windows tests (Wine) =="
start=$SECONDS
# Each program runs on a copy of this prefix with an X display of its own
# (build/windows/wine-run.sh): prepared once here, before they start.
export TARVENOL_WINEPREFIX="$root/build/windows/wineprefix"
"$root/tools/wine-prefix.sh" || status=1
# Under Wine's heap checking: the nearest thing to a sanitizer the Windows
# build has.
(cd "$root/build/windows" && WINEDEBUG=warn+heap ctest --output-on-failure -j"$jobs") |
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
