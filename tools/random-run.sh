#!/usr/bin/env bash
# Random user input on the real editor (the Windows build's
# tests/win_random_run.exe), each run on a fresh sample project:
#
#   tools/random-run.sh SEEDS COUNT      COUNT actions for each seed; SEEDS is
#                                        one number, a list "1,5,9" or a
#                                        range "1-20"
#   tools/random-run.sh replay LOG [STEP]  the actions of a log again, up to
#                                        STEP (all without one)
#   tools/random-run.sh ci PROGRAM       CI's fixed seeds (ctest runs this in
#                                        shards, GTEST_SHARD_INDEX of
#                                        GTEST_TOTAL_SHARDS, each with a folder
#                                        of its own)
#
# The action logs (seed-N.log, replay.log), the editor's output and a
# screenshot of the screen at a failure go to build/windows/random_run/ (or
# the folder TARVENOL_RANDOM_OUT names); Wine's debug output of the editors,
# which the program reads for heap messages, to wine-debug.log there.
# TARVENOL_RANDOM_TIMES=1 writes each action's time into the log.
# TARVENOL_RANDOM_UNWIND_EVERY sets how often every window but the stage
# window's own is closed (100 actions unless told).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/windows
program=$build/tests/win_random_run.exe

usage() {
  sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

seeds_of() {
  case "$1" in
    *-*) seq "${1%-*}" "${1#*-}" | tr '\n' ' ' ;;
    *) echo "${1//,/ }" ;;
  esac
}

[ $# -ge 1 ] || usage
case "$1" in
  ci)
    [ $# -eq 2 ] || usage
    program=$2
    build=$(cd "$(dirname "$program")/.." && pwd)
    filter='*'
    ;;
  replay)
    [ $# -ge 2 ] || usage
    export TARVENOL_RANDOM_REPLAY
    TARVENOL_RANDOM_REPLAY=$(realpath "$2")
    export TARVENOL_RANDOM_UNTIL=${3:-0}
    filter=RandomRun.ByHand
    ;;
  [0-9]*)
    [ $# -eq 2 ] || usage
    export TARVENOL_RANDOM_SEEDS TARVENOL_RANDOM_ACTIONS=$2
    TARVENOL_RANDOM_SEEDS=$(seeds_of "$1")
    filter=RandomRun.ByHand
    ;;
  *) usage ;;
esac

if [ ! -x "$build/wine-run.sh" ] || [ ! -f "$program" ]; then
  echo "no Windows build: run tools/build.sh windows first" >&2
  exit 2
fi
out=${TARVENOL_RANDOM_OUT:-$build/random_run}
# Shards run side by side: each keeps its logs and reads its own Wine log.
[ "$1" = ci ] && [ -n "${GTEST_SHARD_INDEX:-}" ] && out=$out/shard-$GTEST_SHARD_INDEX
mkdir -p "$out"
rm -f "$out"/*-editor-*.out "$out"/*-editor-*.backtrace "$out"/*-failure.bmp
export TARVENOL_RANDOM_OUT=$out TARVENOL_RANDOM_WINE_LOG=$out/wine-debug.log
"$build/wine-run.sh" "$program" --gtest_filter="$filter" 2>"$TARVENOL_RANDOM_WINE_LOG"
status=$?
# A crash's backtrace (Wine's debugger writes it to the editor's output)
# with the editor's functions and lines.
for output in "$out"/*-editor-*.out; do
  [ -f "$output" ] && grep -q '^Backtrace:' "$output" || continue
  if command -v x86_64-w64-mingw32-addr2line >/dev/null; then
    grep -o 'in tarvenol (+0x[0-9a-f]*)' "$output" | sed 's/.*+\(0x[0-9a-f]*\))/\1/' |
      while read -r offset; do printf '0x%x\n' $((0x140000000 + offset)); done |
      x86_64-w64-mingw32-addr2line -e "$build/Tarvenol.exe" -f -C -p >"${output%.out}.backtrace"
    echo "the crash of $(basename "$output" .out): ${output%.out}.backtrace" >&2
    head -n 12 "${output%.out}.backtrace" >&2
  fi
done
[ $status -eq 0 ] || echo "random run failed: the logs are in $out" >&2
exit $status
