#!/usr/bin/env bash
# A program run by wine-run.sh starts in a session that Wine has booted,
# once the boot's own processes and the desktop it opened have ended: no
# program takes a desktop that Wine is closing. A stand-in for wine, in the
# program's place, looks at the session's processes when it starts.
set -u
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/probe" <<'PROBE'
#!/usr/bin/env bash
# The processes of this program's prefix whose command line matches $1.
of_prefix() {
  local pid
  for pid in $(pgrep -f "$1"); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
}
[ -n "$(of_prefix 'services\.exe')" ] || { echo "the session was not booted"; exit 1; }
busy=$(of_prefix 'wineboot\.exe|explorer\.exe /desktop')
[ -z "$busy" ] || { echo "the boot had not ended: $(ps -o args= -p "$(echo $busy | tr " " ",")" | tr "\n" ";")"; exit 1; }
echo "booted and settled"
PROBE
chmod +x "$work/probe"
out=$(TARVENOL_WINE=$work/probe "$runner" probe 2>&1)
rc=$?
echo "$out"
exit $rc
