#!/usr/bin/env bash
# Prepares the private Wine prefix once (boot, Japanese font replacements).
# Safe to call from parallel tests: a lock serialises the preparation.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
mkdir -p "$WINEPREFIX"
exec 9>"$WINEPREFIX.lock"
flock 9
# Bump the marker when the preparation below changes.
marker="$WINEPREFIX/.tarvenol-ready-9"
[ -f "$marker" ] && exit 0

wineboot -u </dev/null >/dev/null 2>&1
wineserver -w

# The title bars' buttons are drawn with Marlett, from Debian's Wine fonts.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -f /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true

# The dialogs name Japanese Windows faces; map them to Japanese fonts. The
# system's own texts (titles, menus, message boxes, file dialogs) are in
# "MS Shell Dlg". The tests keep the IPA fonts, whose metrics the sheet
# rate's reference size assumes. The run command sets TARVENOL_UI_FONT and
# TARVENOL_UI_PFONT (its fixed and proportional faces) to fonts whose
# underscore is drawn at the dialogs' small size: the IPA fonts' falls below
# the line there and is cut off ("Default.stg4 950").
gothic="IPAGothic" pgothic="IPAPGothic" ui_font="MS UI Gothic"
if [ -n "${TARVENOL_UI_FONT:-}" ] && fc-list 2>/dev/null | grep -q "$TARVENOL_UI_FONT"; then
  gothic=$TARVENOL_UI_FONT pgothic=$TARVENOL_UI_FONT ui_font=$TARVENOL_UI_FONT
  if [ -n "${TARVENOL_UI_PFONT:-}" ] && fc-list 2>/dev/null | grep -q "$TARVENOL_UI_PFONT"; then
    pgothic=$TARVENOL_UI_PFONT
  fi
fi
reg=$(mktemp --suffix=.reg)
{
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  for face in "MS UI Gothic" "ＭＳ ゴシック" "MS Gothic"; do
    printf '"%s"="%s"\r\n' "$face" "$gothic"
  done
  for face in "ＭＳ Ｐゴシック" "MS PGothic"; do
    printf '"%s"="%s"\r\n' "$face" "$pgothic"
  done
  printf '\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
  printf '"MS Shell Dlg"="%s"\r\n' "$ui_font"
  # A crashing program ends with a backtrace instead of a crash dialog that
  # would wait for ever.
  printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n'
  # Without a window manager (Xvfb) every hidden or destroyed window would
  # wait two seconds for one: let Wine draw the windows itself.
  if [ "${TARVENOL_UNMANAGED_WINDOWS:-1}" = 1 ]; then
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n'
  fi
} | iconv -f UTF-8 -t UTF-16 >"$reg"
wine regedit /S "$(winepath -w "$reg")" </dev/null >/dev/null 2>&1
wineserver -w
rm -f "$reg"
touch "$marker"
