#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshots in docs/ from the real programs: the Qt
# window with its Extras menu open, German and English, with the band-plan
# line and the memory list, and the Win32 window under Wine the same way, and
# its calibration dialog. Builds first (scripts/start.sh's and scripts/windows.sh's
# builds); needs no display of its own (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/pakete.sh
scripts/pakete.sh xdotool imagemagick
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target vfo >/dev/null
bash scripts/windows.sh >/dev/null

arbeit=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; WINEPREFIX="$arbeit/praefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$arbeit"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$arbeit/anzeige" </dev/null >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$arbeit/anzeige" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$arbeit/anzeige")"
# No settings of the user's: the built-in defaults, nothing listens.
export XDG_CONFIG_HOME="$arbeit/config" HOME="$arbeit"

# Waits for a window whose title matches $1 (a pattern) and gives its id.
fenster() {
  for _ in $(seq 300); do
    xdotool search --name "$1" 2>/dev/null | head -n 1 && return 0
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  return 1
}

# MENUE: keys typed once the window is up; BEREICH: what of the screen to keep.
foto() {  # program's window title, picture, then the program and its arguments
  local titel=$1 bild=$2
  shift 2
  (cd "$arbeit" && exec "$@") >/dev/null 2>&1 &
  local pid=$!
  local id
  id=$(fenster "$titel")
  sleep 1
  xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  # The keys one after the other: a menu to open, an entry to choose.
  # shellcheck disable=SC2086
  if [ -n "${MENUE:-}" ]; then xdotool key --delay 200 --window "$id" $MENUE; sleep 1; fi
  import -window root -crop "${BEREICH:-800x600+0+0}" +repage "$bild"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -f "$arbeit/vfo.cfg"
}

MENUE=alt+x foto "QWIRP" docs/fenster.png env QT_QPA_PLATFORM=xcb "$PWD/build/app/vfo"
MENUE=alt+x foto "QWIRP" docs/fenster-englisch.png env QT_QPA_PLATFORM=xcb "$PWD/build/app/vfo" --language=en

# The band-plan line switched on, and the memory list with a few memories
# over it.
mkdir -p "$XDG_CONFIG_HOME/vfo"
printf '[General]\nbandplan=true\n' >"$XDG_CONFIG_HOME/vfo/vfo.conf"
printf '%s\n' '# vfo memories' \
  '1838000; 160m; FT8 160' '3573000; 80m; FT8 80' '7030000; 40m; QRP CW' '10136000; 30m; FT8 30' \
  '14074000; 20m; FT8 20' '14230000; 20m; SSTV' '28200000; 10m; Baken; NCDXF' \
  >"$XDG_CONFIG_HOME/vfo/speicher.txt"
MENUE= BEREICH=800x640+0+0 foto "QWIRP" docs/bandplan.png env QT_QPA_PLATFORM=xcb "$PWD/build/app/vfo"
MENUE="alt+p Down Return" BEREICH=1024x768+0+0 foto "QWIRP" docs/speicherliste.png \
  env QT_QPA_PLATFORM=xcb "$PWD/build/app/vfo"
rm -rf "$XDG_CONFIG_HOME/vfo"

export WINEPREFIX="$arbeit/praefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
MENUE=alt+x foto "QWIRP" docs/fenster-windows.png /usr/lib/wine/wine64 "$PWD/build-windows/vfo.exe"
MENUE="alt+x Down Down Down Return 1 9 1 0 0 5 7 3" foto "QWIRP" docs/fenster-windows-kalibrierung.png /usr/lib/wine/wine64 "$PWD/build-windows/vfo.exe"
# English as the menu leaves it for the next start.
conf="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/vfo"
mkdir -p "$conf"
printf '[General]\nsprache=en\n' >"$conf/vfo.conf"
MENUE=alt+x foto "QWIRP" docs/fenster-windows-englisch.png /usr/lib/wine/wine64 "$PWD/build-windows/vfo.exe"
ls -l docs/*.png
