#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the English catalogue up to date with the texts of the code: every
# VFO_TEXT (and Qt's tr) in the program's folders. Then give each new text
# its English in Qt Linguist or an editor:
#   scripts/uebersetzung.sh                 # updates i18n/vfo_en.ts
#   scripts/uebersetzung.sh other.ts        # into another copy (the tests')
set -euo pipefail
cd "$(dirname "$0")/.."
ts=${1:-i18n/vfo_en.ts}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
# Its notes on classes it cannot resolve go to standard error; only the
# exit code counts.
"$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=VFO_TEXT -I . \
  -source-language de -target-language en \
  texte tuning serial settings rigctl kat katport steuerport ablauf aufruf kalibrierung generator speicher bandplan fenster app -ts "$ts" 2>/dev/null
