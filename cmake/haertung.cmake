# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags (fortify, stack protector, relro, bindnow; gcc
# builds PIE by default) for a release build of this machine's own programs,
# taken from dpkg-buildflags as a Debian package build would take them.
# Debug, sanitizer, fuzzer and cross builds keep their own flags.
if(WIN32 OR CMAKE_CROSSCOMPILING OR VFO_FUZZ OR CMAKE_CXX_FLAGS MATCHES "-fsanitize"
   OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  return()
endif()
find_program(VFO_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT VFO_DPKG_BUILDFLAGS)
  return()
endif()

foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${VFO_DPKG_BUILDFLAGS} --get ${art}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # Optimisation and debug information stay with the build type.
  list(FILTER flags EXCLUDE REGEX "^-(O|g)")
  set(haertung_${art} ${flags})
endforeach()
add_compile_options(${haertung_CPPFLAGS} ${haertung_CXXFLAGS})
add_link_options(${haertung_LDFLAGS})
