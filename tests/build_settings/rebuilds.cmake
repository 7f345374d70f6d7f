# cmake -D TREE=DIR -P rebuilds.cmake
# In TREE, a copy of the project: after an edit of a header the build compiles what reads it once,
# and the next build has no work to do; after an edit of the launcher of the compile checks, their
# verdicts are made again.
cmake_minimum_required(VERSION 3.25)
set(build "${TREE}/build/test")
foreach(step IN ITEMS "--preset;test" "--build;${build}")
    execute_process(COMMAND "${CMAKE_COMMAND}" ${step} WORKING_DIRECTORY "${TREE}"
        OUTPUT_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cmake ${step} failed in ${TREE} (${status})")
    endif()
endforeach()
file(APPEND "${TREE}/shapes/legacy_rectangle.hpp" "// an edit\n")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ninja -C "${build}" -n OUTPUT_VARIABLE work COMMAND_ERROR_IS_FATAL ANY)
if(NOT work MATCHES "no work to do")
    message(FATAL_ERROR "After an edit of shapes/legacy_rectangle.hpp and one build, the next has work:\n"
        "${work}")
endif()
message(STATUS "After an edit of a header, the second build has no work to do")
file(TOUCH "${TREE}/tests/support/record_compile.cmake")
execute_process(COMMAND ninja -C "${build}" -n OUTPUT_VARIABLE work COMMAND_ERROR_IS_FATAL ANY)
if(NOT work MATCHES "claim-public-legacy-base")
    message(FATAL_ERROR "After an edit of the compile checks' launcher, the build compiles none of them:\n"
        "${work}")
endif()
message(STATUS "After an edit of the compile checks' launcher, the build makes their verdicts again")
