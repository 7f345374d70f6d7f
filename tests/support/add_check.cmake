# rectangle_demo_add_check(NAME COMMAND... [REFUSES REASON] [PASSES_ON REGEX] [FAILS_ON REGEX]
#     [WILL_FAIL] [LABEL LABEL] [TIMEOUT SECONDS] [WORKING_DIRECTORY DIR]
#     [PROPERTIES NAME VALUE...])
# Every test of the project that is not a GoogleTest program's is added here, and only here is it
# said what CTest judges it by, so that no test can be registered without its verdict:
# - it fails where it says "Failed: " (a script's fail(), failedVerdict) or FAILS_ON matches, or
#   where it exits with a status other than 0 (a message(FATAL_ERROR), a program's failure);
# - it is Skipped where it says "-- Skipped: ", with the reason after it;
# - with REFUSES, it is a check run on the fault it exists for: it passes only where it fails,
#   its verdict saying REASON (however the verdict wraps); with PASSES_ON, only where REGEX
#   matches what it prints, whatever its status; WILL_FAIL turns the verdict round, for the one
#   test that shows a failed verdict read;
# - CTest stops it after SECONDS, by default ctestTimeout, and it is labelled LABEL;
# - PROPERTIES sets any other property: fixtures, a resource lock.
include("${CMAKE_CURRENT_LIST_DIR}/verdict.cmake")

# The time that a run of the program or a test of a class may take, in seconds, and CTest's limit
# for a test, twice that, so that a script that runs the program has the time to say why it
# stopped it. Each needs milliseconds, so a test still running then loops or recurses without
# end; an emulator or a sanitizer makes everything several times slower.
set(testSeconds 3)
if(CMAKE_CROSSCOMPILING_EMULATOR OR RECTANGLE_DEMO_SANITIZED)
    math(EXPR testSeconds "${testSeconds} * 6")
endif()
math(EXPR ctestTimeout "${testSeconds} * 2")
# What most likely went wrong when a test is stopped at that limit, or writes without end.
set(runawayHint "does something loop or recurse without end (draw calling itself, say)?")
set(skippedVerdict "-- Skipped: ")

function(rectangle_demo_add_check name)
    cmake_parse_arguments(PARSE_ARGV 1 check "WILL_FAIL"
        "REFUSES;PASSES_ON;FAILS_ON;LABEL;TIMEOUT;WORKING_DIRECTORY" "COMMAND;PROPERTIES")
    if(check_UNPARSED_ARGUMENTS OR NOT check_COMMAND)
        message(FATAL_ERROR "rectangle_demo_add_check(${name}): give COMMAND, and only the "
            "keywords that it takes (${check_UNPARSED_ARGUMENTS})")
    endif()
    foreach(property IN LISTS check_PROPERTIES)
        if(property MATCHES "_REGULAR_EXPRESSION$|^TIMEOUT$|^LABELS$|^WILL_FAIL$")
            message(FATAL_ERROR "rectangle_demo_add_check(${name}): ${property} is this "
                "function's to set (REFUSES, PASSES_ON, FAILS_ON, TIMEOUT, LABEL)")
        endif()
    endforeach()
    if(check_WORKING_DIRECTORY)
        set(workingDirectory WORKING_DIRECTORY "${check_WORKING_DIRECTORY}")
    endif()
    add_test(NAME ${name} COMMAND ${check_COMMAND} ${workingDirectory})
    if(NOT check_TIMEOUT)
        set(check_TIMEOUT ${ctestTimeout})
    endif()
    set(fails "${failedVerdict}")
    if(check_FAILS_ON)
        set(fails "${fails}|${check_FAILS_ON}")
    endif()
    set(judged FAIL_REGULAR_EXPRESSION "${fails}")
    if(check_REFUSES)
        wrapped_pattern(reason "${check_REFUSES}")
        set(judged PASS_REGULAR_EXPRESSION "${failedVerdict}.*${reason}")
    elseif(check_PASSES_ON)
        list(APPEND judged PASS_REGULAR_EXPRESSION "${check_PASSES_ON}")
    endif()
    set_tests_properties(${name} PROPERTIES ${judged}
        SKIP_REGULAR_EXPRESSION "${skippedVerdict}" TIMEOUT ${check_TIMEOUT}
        WILL_FAIL ${check_WILL_FAIL} ${check_PROPERTIES})
    if(check_LABEL)
        set_tests_properties(${name} PROPERTIES LABELS ${check_LABEL})
    endif()
endfunction()
