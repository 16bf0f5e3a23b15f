#!/usr/bin/env bash
# Runs a program under Wine (wine-run.sh calls it once its prefix and display
# are ready): `wine-start.sh PROGRAM [ARGS...]`; TARVENOL_WINE names the
# command (wine unless told). Wine sometimes can't lay out a new process's
# memory and ends it in its own start-up ("failed to map the shared user
# data"), before the program's entry point: the program never ran, so it is
# started once more, and the log says so. A program that ran (it wrote to
# its standard output) or failed in any other way is never run again. Both
# outputs reach the caller as they come.
wine=${TARVENOL_WINE:-wine}
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$wine" "$@" > >(tee "$out") 2> >(tee "$err" >&2)
rc=$?
[ $rc -eq 0 ] && exit 0
# The copies are complete once the program's own output has ended.
sleep 0.5
if [ ! -s "$out" ] && grep -q "failed to map the shared user data" "$err"; then
  echo "wine-start.sh: Wine ended $(basename "$1") in its start-up (failed to map the shared user data); it is started once more" >&2
  "$wine" "$@"
  exit $?
fi
exit $rc
