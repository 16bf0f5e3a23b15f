#!/usr/bin/env bash
# What a program run by wine-run.sh writes is all its output holds: the
# runner writes no line of its own, also while processes it looks at end
# under it. A stand-in for wine, in the program's place, writes one line to
# each of its outputs; an ended process that nobody has reaped yet, named as
# the boot's process is, stands while the runner waits for the boot.
set -u
runner=$1
work=$(mktemp -d)
holder=""
cleanup() {
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cat >"$work/program" <<'PROGRAM'
#!/usr/bin/env bash
echo "the program's output"
echo "the program's errors" >&2
PROGRAM
chmod +x "$work/program"
# A child that ends at once under a parent that never waits for it: it
# stays a zombie named wineboot.exe as long as the parent lives.
ln -s "$(command -v sleep)" "$work/wineboot.exe"
bash -c '"$1" 0 & exec sleep 600' holder "$work/wineboot.exe" &
holder=$!
for _ in $(seq 50); do
  pgrep -f 'wineboot\.exe' | grep -q . && break
  sleep 0.1
done
out=$(TARVENOL_WINE=$work/program "$runner" program 2>&1)
expected="the program's output
the program's errors"
if [ "$(printf '%s\n' "$out" | sort)" != "$(printf '%s\n' "$expected" | sort)" ]; then
  echo "the output holds lines the program did not write:"
  printf '%s\n' "$out" | grep -vxF -e "the program's output" -e "the program's errors"
  exit 1
fi
echo "the output holds the program's lines only"
