# The limits of every test, and how a test that is not a GoogleTest program's is registered.

# The time that a run of the program or a test of a class may take, in seconds: each needs
# milliseconds, so a test still running then loops or recurses without end; an emulator or a
# sanitizer makes everything several times slower. The test support stops a child process at
# testSeconds; CTest stops a test at twice that, ctestTimeout, so that the test can say why first.
set(testSeconds 3)
if(CMAKE_CROSSCOMPILING_EMULATOR OR RECTANGLE_DEMO_SANITIZED)
    math(EXPR testSeconds "${testSeconds} * 6")
endif()
math(EXPR ctestTimeout "${testSeconds} * 2")
# Where a sanitizer is built in, it reports a fault in its own words, without the legend of its
# shadow bytes, and ends the program with a status of its own, sanitizerExit, which the tests name.
set(sanitizerExit 86)
set(sanitizerOptions "")
if(RECTANGLE_DEMO_SANITIZED)
    set(sanitizerOptions "ASAN_OPTIONS=set:exitcode=${sanitizerExit}:print_legend=0"
        "UBSAN_OPTIONS=set:exitcode=${sanitizerExit}:print_stacktrace=1:halt_on_error=1")
endif()
# The exit status of a GoogleTest program all of whose tests were skipped here (the test support's
# main), which CTest then shows as Skipped.
set(skippedExit 77)
# What most likely went wrong when a test is stopped at that limit, or writes without end, and
# when a run ends by a crash.
set(runawayHint "does something loop or recurse without end (draw calling itself, say)?")
set(crashHint "a recursion without end overflows the stack (draw calling itself, say), and a bad pointer ends it so too")

# rectangle_demo_add_check(NAME COMMAND... [WORKING_DIRECTORY DIR] [PROPERTIES NAME VALUE...]):
# add_test, then set_tests_properties with CTest's own names, after those that every test
# shares: TIMEOUT, ctestTimeout, the sanitizers' options, and SKIP_REGULAR_EXPRESSION, GoogleTest's
# own marker of a skipped test, which a script prints as message(STATUS "[  SKIPPED ] WHY"). A
# script that finds its rule broken ends with message(FATAL_ERROR), and CTest judges it by its exit
# status.
function(rectangle_demo_add_check name)
    cmake_parse_arguments(PARSE_ARGV 1 check "" "WORKING_DIRECTORY" "COMMAND;PROPERTIES")
    if(check_UNPARSED_ARGUMENTS OR NOT check_COMMAND)
        message(FATAL_ERROR "rectangle_demo_add_check(${name}): give COMMAND, and only "
            "WORKING_DIRECTORY and PROPERTIES besides (${check_UNPARSED_ARGUMENTS})")
    endif()
    if(check_WORKING_DIRECTORY)
        set(workingDirectory WORKING_DIRECTORY "${check_WORKING_DIRECTORY}")
    endif()
    add_test(NAME ${name} COMMAND ${check_COMMAND} ${workingDirectory})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ctestTimeout}
        ENVIRONMENT_MODIFICATION "${sanitizerOptions}" SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
        ${check_PROPERTIES})
endfunction()

# rectangle_demo_skipped_check(NAME WHY... [PROPERTIES NAME VALUE...]): a test, NAME, that CTest
# shows Skipped with the reason WHY, in place of a check that a condition of this build turns off:
# never absent in silence.
function(rectangle_demo_skipped_check name)
    cmake_parse_arguments(PARSE_ARGV 1 skipped "" "" "PROPERTIES")
    rectangle_demo_add_check(${name}
        COMMAND "${CMAKE_COMMAND}" -E echo "[  SKIPPED ]" ${skipped_UNPARSED_ARGUMENTS}
        PROPERTIES ${skipped_PROPERTIES})
endfunction()
