# cmake -D TOP=DIR -D FOLDER=DIR -D GENERATOR=NAME (-D SETTING=NAME=VALUE | -D ENVIRONMENT=NAME=VALUE)
#       (-D OBJDUMP=PATH | -D STEPS_ASIDE=REGEX) -P user_flags.cmake
# Configures and builds the project in DIR, for the program alone, in FOLDER, with GENERATOR and the
# user's flags SETTING (CMAKE_CXX_FLAGS or CMAKE_CXX_FLAGS_RELEASE, holding -fno-stack-protector and
# -D_FORTIFY_SOURCE=1), and checks that its Release build of main is built with those: main calls
# no stack protector, and main.cpp's Release command has no FORTIFY level of the project's. With
# STEPS_ASIDE, it configures alone, and main.cpp's command must hold no flag that REGEX matches,
# a flag of the project's that SETTING (-Wno-error=NAME, say), or the environment variable
# ENVIRONMENT (CXXFLAGS), chooses otherwise.
cmake_minimum_required(VERSION 3.25)
function(run)
    execute_process(COMMAND ${ARGV} OUTPUT_VARIABLE said ERROR_VARIABLE said
        RESULT_VARIABLE status TIMEOUT 120)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGV} failed (${status}):\n${said}")
    endif()
    set(said "${said}" PARENT_SCOPE)
endfunction()

set(given "")
if(DEFINED SETTING)
    set(given "-D${SETTING}")
else()
    set(SETTING "${ENVIRONMENT} (environment)")
endif()
run("${CMAKE_COMMAND}" -E env ${ENVIRONMENT} "${CMAKE_COMMAND}" -S "${TOP}" -B "${FOLDER}" --fresh
    -G "${GENERATOR}" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${given})
file(STRINGS "${FOLDER}/compile_commands.json" commands
    REGEX "\"command\": .* -c [^ ]*/main\\.cpp\"")
list(FILTER commands EXCLUDE REGEX "/(Debug|RelWithDebInfo|MinSizeRel)/main")
if(NOT commands)
    message(FATAL_ERROR "${FOLDER}/compile_commands.json has no command for main.cpp")
endif()
if(DEFINED STEPS_ASIDE)
    if(commands MATCHES " ${STEPS_ASIDE}[ \"]")
        message(FATAL_ERROR "${SETTING}: the project's ${STEPS_ASIDE} was added all the same:\n"
            "${commands}")
    endif()
    message(STATUS "${SETTING}: the project's ${STEPS_ASIDE} steps aside")
    return()
endif()
run("${CMAKE_COMMAND}" --build "${FOLDER}" --config Release)
if(GENERATOR MATCHES "Multi-Config")
    set(program "${FOLDER}/app/Release/rectangle-demo")
else()
    set(program "${FOLDER}/app/rectangle-demo")
endif()
run("${OBJDUMP}" -d --disassemble=main "${program}")
if(said MATCHES "__stack_chk_fail")
    message(FATAL_ERROR "${SETTING} with ${GENERATOR}: main has a canary all the same")
endif()
if(commands MATCHES "-D_FORTIFY_SOURCE=[23]")
    message(FATAL_ERROR "${SETTING} with ${GENERATOR}: the project's FORTIFY level was added all "
        "the same:\n${commands}")
endif()
message(STATUS "${SETTING} with ${GENERATOR}: main is built with the user's flags")
