# cmake -D SOURCE=DIR -D FOLDER=DIR -D GENERATOR=NAME -D "ARGS=ARG|..." -D "REASON=TEXT"
#       [-D "ENVIRONMENT=NAME=VALUE"] -P refused.cmake
# Configures the project at SOURCE in FOLDER, afresh, with the ARGs (and the environment variable
# given): configure must stop, with a status other than 0, and say REASON. A configure that goes
# on, or stops for another reason, fails the check.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" arguments "${ARGS}")
set(environment "")
if(DEFINED ENVIRONMENT)
    set(environment "${ENVIRONMENT}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${environment}
            "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${FOLDER}" --fresh -G "${GENERATOR}" ${arguments}
    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status TIMEOUT 120)
# CMake wraps its messages: the reason's blanks match a blank or a broken line.
string(REPLACE " " "[ \n]+" reason "${REASON}")
if(status EQUAL 0)
    message(FATAL_ERROR "Configured with ${ARGS} ${environment}, configure went on; it must stop, saying "
        "\"${REASON}\".")
elseif(NOT said MATCHES "${reason}")
    message(FATAL_ERROR "Configured with ${ARGS} ${environment}, configure stopped, but not saying "
        "\"${REASON}\":\n${said}")
endif()
message(STATUS "Configured with ${ARGS} ${environment}, configure stops: ${REASON}")
