#!/usr/bin/env bash
# Configures and builds one of the three builds: native (the portable core
# and its tests, with the sanitizers), windows (everything, cross-compiled) or
# fuzz (the portable core and the fuzz targets, built by clang with libFuzzer
# and the sanitizers); or, with bench, the benchmark programs of the native
# and Windows builds (which the other three leave out).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=$1
jobs=${TARVENOL_JOBS:-$(nproc)}
# A compiler cache kept outside the clone: a fresh clone (CI right after a
# session) reuses what earlier builds compiled. Paths are hashed relative to
# the clone, so every clone and worktree shares the cache.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvenol-ccache}
  export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
  # From the compiler's own list of headers: a miss (every file on a fresh
  # machine) is not preprocessed twice.
  export CCACHE_DEPEND=${CCACHE_DEPEND:-1}
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Ninja keeps every core busy up to the links (make waits for each library
# before the next target's files). A build folder keeps the generator it
# was made with.
configure() {
  local generator=()
  if command -v ninja >/dev/null && [ ! -f "$root/build/$1/CMakeCache.txt" ]; then
    generator=(-G Ninja)
  fi
  case "$1" in
    native) cmake "${generator[@]}" -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" >/dev/null ;;
    # Line tables and names only: Wine's backtraces need no more.
    windows) cmake "${generator[@]}" -S "$root" -B "$root/build/windows" -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" \
               -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
               -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null ;;
    fuzz) CC=clang CXX=clang++ cmake "${generator[@]}" -S "$root" -B "$root/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            "${launcher[@]}" -DTARVENOL_FUZZ=ON >/dev/null ;;
  esac
}
case "$kind" in
  native | windows | fuzz)
    configure "$kind"
    cmake --build "$root/build/$kind" -j"$jobs"
    ;;
  bench)
    for build in native windows; do
      configure "$build"
      cmake --build "$root/build/$build" -j"$jobs" --target benchmarks
    done
    ;;
  *) echo "usage: build.sh native|windows|fuzz|bench" >&2; exit 2 ;;
esac
