# Builds the Debian package from the build tree into ORDNER and unpacks it
# into ORDNER/wurzel, as dpkg would install it. Run by CTest before the
# package tests.
#   cmake -DCPACK=... -DKONFIG=<build>/CPackConfig.cmake -DORDNER=... -P paket_bauen.cmake
foreach(pflicht CPACK KONFIG ORDNER)
  if(NOT ${pflicht})
    message(FATAL_ERROR "${pflicht} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${ORDNER}")
# Scratch folder for the tests' temporary files: the launch harness may hide
# /tmp behind a tmpfs inside its mount namespace.
file(MAKE_DIRECTORY "${ORDNER}/tmp")

execute_process(COMMAND "${CPACK}" -G DEB --config "${KONFIG}" -B "${ORDNER}"
                RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "cpack failed (${ergebnis}):\n${ausgabe}")
endif()

file(GLOB pakete "${ORDNER}/*.deb")
list(LENGTH pakete anzahl)
if(NOT anzahl EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${ORDNER}, found ${anzahl}: ${pakete}")
endif()

execute_process(COMMAND dpkg-deb -x "${pakete}" "${ORDNER}/wurzel"
                RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (${ergebnis}):\n${ausgabe}")
endif()
message(STATUS "unpacked ${pakete} into ${ORDNER}/wurzel")
