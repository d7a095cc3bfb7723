#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program named in $HILFE_PROGRAMM for help2man. help2man finds the
# synopsis and the options by the English headings; the program's help says
# them in German, whatever language the one building it chose for themselves.
"$HILFE_PROGRAMM" --language=de "$@" | sed -e 's/^Aufruf:/Usage:/' -e 's/\[Optionen\]/[options]/' -e 's/^Optionen:/Options:/'
