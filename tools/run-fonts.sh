#!/usr/bin/env bash
# The run command's dialog faces: fonts whose underscore shows at the
# dialogs' size (the tests' own prefix keeps the IPA fonts). tools/run.sh
# sources this file for them.
#
# Run, it starts a program of the Windows build under Wine in a prefix of
# its own made with these faces as the run command makes its prefix, so
# that a test sees the windows as a user of the run command sees them:
#
#   tools/run-fonts.sh PROGRAM [ARGUMENTS...]
export TARVENOL_UI_FONT="VL Gothic" TARVENOL_UI_PFONT="VL PGothic"
(return 0 2>/dev/null) && return 0

set -u
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
build=$(cd "$(dirname "$1")/.." && pwd)
# The test command's runner (a copy of that prefix and a display for the
# program alone), with this prefix as the one it copies.
export TARVENOL_WINEPREFIX="$build/wineprefix-runfonts"
exec "$build/wine-run.sh" "$@"
