# For a check that a script makes, which ctest runs on every run: the check is made again only when
# its command line or one of its files has changed since it was last made, and otherwise its
# verdict is told again. The script names in VERDICT_FILE where the verdict is kept.
#   cached_verdict(FILE...)    ends the script with the kept verdict, where it was made with the
#                              same command line and these files (the compiler among them) as they
#                              are now; a macro, so that its return() ends the script
#   verdict(KIND TEXT...)      tells the verdict, KIND PASS, SKIP or FAIL, its TEXT the pieces
#                              joined, and keeps it; a FAIL ends the script, and after the others
#                              the script returns

set(cachedVerdictScript "${CMAKE_CURRENT_LIST_FILE}")

macro(cached_verdict)
    # The script's command line, with every -D that it was given, then each file as it is now,
    # the script and this file among them.
    set(verdictInputs "")
    math(EXPR lastArgument "${CMAKE_ARGC} - 1")
    foreach(index RANGE ${lastArgument})
        string(APPEND verdictInputs "${CMAKE_ARGV${index}}\n")
    endforeach()
    foreach(input IN ITEMS ${ARGV} "${CMAKE_CURRENT_LIST_FILE}" "${cachedVerdictScript}")
        file(SHA256 "${input}" hash)
        string(APPEND verdictInputs "${hash} ${input}\n")
    endforeach()
    string(SHA256 verdictInputs "${verdictInputs}")
    if(EXISTS "${VERDICT_FILE}")
        # Its lines: the inputs' hash, the kind, then the text.
        file(READ "${VERDICT_FILE}" kept)
        string(REGEX MATCH "^([^\n]*)\n([^\n]*)\n(.*)$" kept "${kept}")
        if(CMAKE_MATCH_1 STREQUAL verdictInputs)
            tell_verdict(${CMAKE_MATCH_2}
                "Not checked again, its inputs unchanged since it was: ${CMAKE_MATCH_3}")
            return()
        endif()
    endif()
endmacro()

function(verdict kind)
    # Joined from ARGV1 on, which keep the semicolons that ARGN would split at.
    set(text "")
    math(EXPR lastPiece "${ARGC} - 1")
    foreach(index RANGE 1 ${lastPiece})
        string(APPEND text "${ARGV${index}}")
    endforeach()
    if(DEFINED verdictInputs)
        file(WRITE "${VERDICT_FILE}" "${verdictInputs}\n${kind}\n${text}")
    endif()
    tell_verdict(${kind} "${text}")
endfunction()

function(tell_verdict kind text)
    if(kind STREQUAL "FAIL")
        message(FATAL_ERROR "${text}")
    elseif(kind STREQUAL "SKIP")
        message(STATUS "Skipped: ${text}")
    else()
        message(STATUS "${text}")
    endif()
endfunction()
