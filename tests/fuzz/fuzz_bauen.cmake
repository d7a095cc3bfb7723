# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the "fuzz" preset of the sources in QUELLE into BAU and builds
# it; a failing step fails the test.
execute_process(COMMAND ${CMAKE_COMMAND} --preset fuzz -S ${QUELLE} -B ${BAU}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BAU} -j 2
                COMMAND_ERROR_IS_FATAL ANY)
