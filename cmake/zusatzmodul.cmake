# SPDX-License-Identifier: GPL-3.0-or-later
# vfo_zusatzmodul(NAME SOURCES...): a module the program loads when it first
# needs it (fenster/qt/zusatzmodul.h), built beside the program. It shows only its
# extern "C" entries; the code it links in stays its own.
include(GNUInstallDirs)

# Installed in a folder of the program's own under the library folder; on a
# multiarch system (Debian) under the architecture's, where a package keeps
# its private libraries (and where the package tools ask for no ldconfig).
# VFO_MODULORDNER: that folder as seen from the program's.
set(VFO_MODULE_ZIEL ${CMAKE_INSTALL_LIBDIR})
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT VFO_MODULE_ZIEL MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}$")
  string(APPEND VFO_MODULE_ZIEL "/${CMAKE_LIBRARY_ARCHITECTURE}")
endif()
string(APPEND VFO_MODULE_ZIEL "/vfo")
file(RELATIVE_PATH VFO_MODULORDNER ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${VFO_MODULE_ZIEL})

function(vfo_zusatzmodul name)
  add_library(${name} MODULE ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/app)
  # QLibrary looks for NAME.dll on Windows, without MinGW's lib prefix.
  if(WIN32)
    set_target_properties(${name} PROPERTIES PREFIX "")
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT APPLE)
    target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  endif()
endfunction()
