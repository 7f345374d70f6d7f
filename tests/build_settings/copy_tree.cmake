# cmake -D TOP=DIR -D COPY=DIR [-D ANSWERS=ON] [-D MISSPELT=NAME] -P copy_tree.cmake
# Makes COPY anew, a copy of the project's files at TOP as they stand, those that git tracks or
# would track, for a check that must change sources. With ANSWERS, the exercises' right answers
# (tests/exercise/answers/) are put where a learner writes them; with MISSPELT, a user's preset,
# misspelt, gives the setting NAME, as a preset with a misspelt setting would.
cmake_minimum_required(VERSION 3.25)
find_package(Git QUIET REQUIRED)
execute_process(COMMAND "${GIT_EXECUTABLE}" ls-files --cached --others --exclude-standard
    WORKING_DIRECTORY "${TOP}" OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" files "${files}")
file(REMOVE_RECURSE "${COPY}")
foreach(file IN LISTS files)
    if(EXISTS "${TOP}/${file}" AND NOT IS_DIRECTORY "${TOP}/${file}") # not one deleted
        get_filename_component(folder "${COPY}/${file}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        file(COPY_FILE "${TOP}/${file}" "${COPY}/${file}")
    endif()
endforeach()
if(ANSWERS)
    file(COPY "${TOP}/tests/exercise/answers/" DESTINATION "${COPY}/tests/exercise")
endif()
if(DEFINED MISSPELT)
    file(WRITE "${COPY}/CMakeUserPresets.json" "{\"version\": 6, \"configurePresets\": [{\"name\": "
        "\"misspelt\", \"inherits\": \"demo\", \"cacheVariables\": {\"${MISSPELT}\": true}}]}\n")
endif()
message(STATUS "Copied the project's files to ${COPY}")
