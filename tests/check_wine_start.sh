#!/usr/bin/env bash
# wine-start.sh starts a program once more only when Wine ended it in its own
# start-up, before the program ran; any other failure stands, once. A
# stand-in for wine plays each case: it counts its starts in a file.
set -u
starter=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/fake-wine" <<'FAKE'
#!/usr/bin/env bash
# $1: the case; the starts so far are counted in $FAKE_COUNT.
n=$(( $(cat "$FAKE_COUNT" 2>/dev/null || echo 0) + 1 ))
echo $n >"$FAKE_COUNT"
case "$1:$n" in
  start-up-once:1|start-up-always:*)
    echo "wine: failed to map the shared user data: c0000018" >&2; exit 1 ;;
  ran-then-failed:*)
    echo "[==========] Running 3 tests"; echo "wine: failed to map the shared user data: c0000018" >&2; exit 1 ;;
  other-failure:*)
    echo "wine: could not load kernel32.dll" >&2; exit 5 ;;
  *) echo "ran"; exit 0 ;;
esac
FAKE
chmod +x "$work/fake-wine"
failed=0
# case, exit code, starts, whether the log says it was started once more
while read -r name want_rc want_starts want_told; do
  export FAKE_COUNT=$work/$name.count
  TARVENOL_WINE=$work/fake-wine "$starter" "$name" >"$work/$name.out" 2>"$work/$name.err"
  rc=$?
  starts=$(cat "$FAKE_COUNT")
  told=no
  grep -q "it is started once more" "$work/$name.err" && told=yes
  if [ "$rc" != "$want_rc" ] || [ "$starts" != "$want_starts" ] || [ "$told" != "$want_told" ]; then
    echo "$name: exit $rc, $starts start(s), told once more: $told (expected exit $want_rc, $want_starts, $want_told)"
    failed=1
  fi
done <<'CASES'
start-up-once 0 2 yes
start-up-always 1 2 yes
ran-then-failed 1 1 no
other-failure 5 1 no
runs 0 1 no
CASES
[ $failed -eq 0 ] && echo "Wine's failed start-ups are started once more, and nothing else"
exit $failed
