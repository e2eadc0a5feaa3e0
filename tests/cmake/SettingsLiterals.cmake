# Run as a test: configures the tiny project with settings that hold a
# backslash and a quote, builds it and runs its program, which fails unless
# the generated values are the values given, character for character.
# In: SOURCE_DIR, WORK_DIR, GENERATOR, CXX_COMPILER.
set(symbols "8MGno_xTPCezkZH0gjdD\\KUa2Vyw4Y\"f5Wst6cQF7RAmr1bBSvNiEILu-93JqOpXlh")
set(email "help\\desk\"@example.org")
string(LENGTH "${symbols}" count)
if(NOT count EQUAL 66)
  message(FATAL_ERROR "the test's symbol table holds ${count} symbols")
endif()

# Copies of the suite at once each take a work folder of their own: the first
# whose lock is free, held until this script ends.
foreach(slot RANGE 1 64)
  file(LOCK "${WORK_DIR}-${slot}.lock" GUARD PROCESS RESULT_VARIABLE busy TIMEOUT 0)
  if(NOT busy)
    set(WORK_DIR "${WORK_DIR}-${slot}")
    break()
  endif()
endforeach()
if(busy)
  message(FATAL_ERROR "every work folder is taken")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/cmake/settings_literals" -B "${WORK_DIR}" -G "${GENERATOR}"
          "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DQUARLIX_SOURCE_DIR=${SOURCE_DIR}"
          "-DPOKER_HANDSHAKE_SYMBOLS=${symbols}" "-DPOKER_SUPPORT_EMAIL=${email}"
  RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "configuring with the settings failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}" RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "the generated header does not compile")
endif()
execute_process(COMMAND "${WORK_DIR}/settings_literals" "${symbols}" "${email}" RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "the generated values differ from the settings")
endif()
