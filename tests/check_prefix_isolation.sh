#!/usr/bin/env bash
# A program run by wine-run.sh changes the registry of its own copy of the
# prepared prefix only: the prefix itself, which every other program copies,
# stays as it was.
set -u
runner=$1
template=${TARVENOL_WINEPREFIX:-$(dirname "$runner")/wineprefix}
key='HKCU\Software\TarvenolIsolationCheck'
"$runner" reg query 'HKCU\Software' >/dev/null 2>&1  # prepares the prefix
before=$(cat "$template"/*.reg | md5sum)
"$runner" reg add "$key" /v Mark /d written /f >/dev/null 2>&1 || { echo "reg add failed"; exit 1; }
"$runner" reg query "$key" >/dev/null 2>&1 && { echo "a later program saw the first one's registry"; exit 1; }
if grep -q TarvenolIsolationCheck "$template"/user.reg || [ "$(cat "$template"/*.reg | md5sum)" != "$before" ]; then
  echo "the prepared prefix's registry was changed through its copy"
  exit 1
fi
echo "the prepared prefix kept its registry"
