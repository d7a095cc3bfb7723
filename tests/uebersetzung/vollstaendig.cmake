# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DLUPDATE=... -DQUELLEN=<source tree> -DTS=<the .ts> -DKOPIE=<scratch> -P vollstaendig.cmake
file(READ ${TS} inhalt)
foreach(muster "type=\"unfinished\"" "type=\"vanished\"" "type=\"obsolete\""
               "<translation></translation>" "<translation/>")
  string(FIND "${inhalt}" "${muster}" wo)
  if(NOT wo EQUAL -1)
    string(SUBSTRING "${inhalt}" ${wo} 200 stelle)
    message(FATAL_ERROR "${TS}: a text without its English (${muster}):\n${stelle}")
  endif()
endforeach()
string(REGEX MATCHALL "<source>" quellen "${inhalt}")
string(REGEX MATCHALL "<translation>" uebersetzt "${inhalt}")
list(LENGTH quellen q)
list(LENGTH uebersetzt u)
if(q EQUAL 0 OR NOT q EQUAL u)
  message(FATAL_ERROR "${TS}: ${q} source texts, ${u} translated")
endif()

# lupdate over the sources, into a copy: any text added or gone changes it.
file(COPY_FILE ${TS} ${KOPIE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env LUPDATE=${LUPDATE}
                        bash ${QUELLEN}/scripts/uebersetzung.sh ${KOPIE}
                RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${ergebnis}")
endif()
file(READ ${KOPIE} neu)
if(NOT neu STREQUAL inhalt)
  execute_process(COMMAND diff -u ${TS} ${KOPIE})
  message(FATAL_ERROR "The sources' texts differ from ${TS}; update it with "
                      "scripts/uebersetzung.sh and give each new text its English.")
endif()
