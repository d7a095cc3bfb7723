#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Wine prefix of the Windows tests, made once per test run.
#
#   praefix.sh anlegen <ordner>    a fresh prefix in <ordner>/praefix whose
#                                  COM1..COM4 lead to the links
#                                  <ordner>/ports/com1..com4; its server keeps
#                                  running for the tests, its session on an
#                                  Xvfb whose display <ordner>/anzeige names
#   praefix.sh entfernen <ordner>  stops the server and the Xvfb and removes
#                                  the prefix
#
# Wine's own messages go to <ordner>/wine-stderr.log.
set -eu

ordner=$2
export WINEPREFIX="$ordner/praefix" WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver
protokoll="$ordner/wine-stderr.log"

case $1 in
anlegen)
  # A server left over from an aborted run would still hold the old prefix.
  if [ -d "$WINEPREFIX" ]; then "$server" -k 2>/dev/null || true; fi
  if [ -f "$ordner/xvfb.pid" ]; then kill "$(cat "$ordner/xvfb.pid")" 2>/dev/null || true; fi
  rm -rf "$WINEPREFIX" "$ordner/ports" "$ordner/anzeige"
  mkdir -p "$ordner/ports"
  : >"$protokoll"

  # Every program of a Wine session draws on the display the session was
  # started with: one Xvfb serves all the tests, windows or not.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$ordner/anzeige" </dev/null >/dev/null 2>&1 &
  echo $! >"$ordner/xvfb.pid"
  for _ in $(seq 100); do
    [ -s "$ordner/anzeige" ] && break
    sleep 0.1
  done
  DISPLAY=":$(head -n 1 "$ordner/anzeige")"
  export DISPLAY

  # Mono and Gecko are of no use here and would be offered for download.
  WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot --init </dev/null >>"$protokoll" 2>&1

  # Wine gives COM1, COM2... to the serial ports it finds on this machine
  # (/dev/ttyS0...) and rewrites those links at every start of its services.
  # Ports named in the registry come first and keep their links, so COM1..COM4
  # lead to links of our own, which the tests point at their pseudo-terminals.
  reg="$ordner/ports.reg"
  {
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\r\n'
    for n in 1 2 3 4; do printf '"COM%s"="%s/ports/com%s"\r\n' "$n" "$ordner" "$n"; done
  } >"$reg"
  "$wine" reg import "Z:$(printf '%s' "$reg" | tr / '\\')" </dev/null >>"$protokoll" 2>&1
  # The server writes the registry out when it ends.
  "$server" -w

  # Starting the server and Wine's services takes seconds; keep them up
  # between the tests. Unless stopped, the server ends five minutes after
  # its last program.
  "$server" -p300 </dev/null >>"$protokoll" 2>&1
  ;;
entfernen)
  "$server" -k 2>/dev/null || true
  if [ -f "$ordner/xvfb.pid" ]; then kill "$(cat "$ordner/xvfb.pid")" 2>/dev/null || true; fi
  rm -rf "$WINEPREFIX" "$ordner/xvfb.pid" "$ordner/anzeige"
  ;;
*)
  echo "usage: $0 anlegen|entfernen <ordner>" >&2
  exit 2
  ;;
esac
