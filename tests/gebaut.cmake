# SPDX-License-Identifier: GPL-3.0-or-later
# Fails naming each piece that the build step makes for later tests and that
# is not there, with the reason it would be missing.
#   cmake "-DTEILE=<file>|<why>;..." -P gebaut.cmake
set(fehlend)
foreach(eintrag IN LISTS TEILE)
  string(FIND "${eintrag}" "|" trenner)
  string(SUBSTRING "${eintrag}" 0 ${trenner} teil)
  math(EXPR trenner "${trenner} + 1")
  string(SUBSTRING "${eintrag}" ${trenner} -1 grund)
  if(NOT EXISTS "${teil}")
    get_filename_component(name "${teil}" NAME)
    string(APPEND fehlend "\n  ${name} was not built: ${grund}")
  endif()
endforeach()
if(fehlend)
  message(FATAL_ERROR "Missing:${fehlend}")
endif()
