# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as the README tells a user to: the commands of
# its section "Installing on Debian", run as written in a copy of
# the sources, all but the ones that need root. The package goes to ORDNER,
# unpacked into ORDNER/wurzel as dpkg would install it. Run by CTest before
# the package tests.
#   cmake -DQUELLE=<sources> -DORDNER=... -P paket_bauen.cmake
foreach(pflicht QUELLE ORDNER)
  if(NOT ${pflicht})
    message(FATAL_ERROR "${pflicht} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${ORDNER}")
# Scratch folder for the tests' temporary files: the launch harness may hide
# /tmp behind a tmpfs inside its mount namespace.
file(MAKE_DIRECTORY "${ORDNER}/tmp")
set(kopie "${ORDNER}/quelle")
file(COPY "${QUELLE}/" DESTINATION "${kopie}" REGEX "/(build[^/]*|\\.git)$" EXCLUDE)

# The indented lines of the section, up to the next heading.
file(STRINGS "${QUELLE}/README.md" zeilen)
set(imAbschnitt FALSE)
set(befehle)
foreach(zeile IN LISTS zeilen)
  if(zeile MATCHES "^## ")
    if(zeile STREQUAL "## Installing on Debian")
      set(imAbschnitt TRUE)
    else()
      set(imAbschnitt FALSE)
    endif()
  elseif(imAbschnitt AND zeile MATCHES "^    [^ ]")
    string(STRIP "${zeile}" befehl)
    if(NOT befehl MATCHES "^sudo ")
      list(APPEND befehle "${befehl}")
    endif()
  endif()
endforeach()
if(NOT befehle MATCHES "--target package")
  message(FATAL_ERROR "the README's install section has no package command: ${befehle}")
endif()

foreach(befehl IN LISTS befehle)
  message(STATUS "${befehl}")
  execute_process(COMMAND sh -c "${befehl}" WORKING_DIRECTORY "${kopie}"
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "'${befehl}' failed (${ergebnis}):\n${ausgabe}")
  endif()
endforeach()

# Where the README's apt-get line takes it from.
file(GLOB pakete "${kopie}/build/vfo_*.deb")
list(LENGTH pakete anzahl)
if(NOT anzahl EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${kopie}/build, found ${anzahl}: ${pakete}")
endif()
file(COPY ${pakete} DESTINATION "${ORDNER}")
file(REMOVE_RECURSE "${kopie}")
file(GLOB pakete "${ORDNER}/*.deb")

execute_process(COMMAND dpkg-deb -x "${pakete}" "${ORDNER}/wurzel"
                RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (${ergebnis}):\n${ausgabe}")
endif()
message(STATUS "unpacked ${pakete} into ${ORDNER}/wurzel")
