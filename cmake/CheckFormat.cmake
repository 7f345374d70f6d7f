# cmake [-D CLANG_FORMAT=PATH] -P cmake/CheckFormat.cmake, from anywhere in a git work tree: fails
# when any C++ source of the work tree differs from what clang-format makes of it. The sources are
# every file that git does not ignore, tracked or not, so that a new file is checked before it is
# added; a build folder that git does not ignore (it holds a CMakeCache.txt) is left out.
cmake_minimum_required(VERSION 3.25)
if(NOT CLANG_FORMAT)
    find_program(CLANG_FORMAT clang-format)
    if(NOT CLANG_FORMAT)
        message(FATAL_ERROR "The format check needs clang-format: install it, or name one with "
            "-D CLANG_FORMAT=PATH before -P.")
    endif()
endif()
find_package(Git QUIET REQUIRED)
set(patterns "*.c" "*.cpp" "*.h" "*.hpp")
execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE inWorkTree)
if(NOT inWorkTree EQUAL 0)
    message(FATAL_ERROR "The format check asks git which files are sources: run it in a clone.")
endif()
execute_process(COMMAND "${GIT_EXECUTABLE}" ls-files --cached --others --exclude-standard
        -- ${patterns} "*CMakeCache.txt"
    WORKING_DIRECTORY "${top}" OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE "\n" ";" listed "${listed}")

set(buildFolders "")
foreach(file IN LISTS listed)
    if(file MATCHES "(^|/)CMakeCache\\.txt$")
        get_filename_component(folder "${file}" DIRECTORY)
        list(APPEND buildFolders "${folder}/")
    endif()
endforeach()
set(files "")
foreach(file IN LISTS listed)
    if(file MATCHES "(^|/)CMakeCache\\.txt$" OR NOT EXISTS "${top}/${file}") # deleted, not staged
        continue()
    endif()
    foreach(folder IN LISTS buildFolders)
        string(FIND "${file}" "${folder}" at)
        if(folder STREQUAL "/" OR at EQUAL 0)
            set(file "")
            break()
        endif()
    endforeach()
    if(file)
        list(APPEND files "${file}")
    endif()
endforeach()
if(NOT files)
    message(FATAL_ERROR "git lists no C++ source in ${top}.")
endif()

execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files}
    WORKING_DIRECTORY "${top}" RESULT_VARIABLE formatted)
list(LENGTH files count)
if(NOT formatted EQUAL 0)
    message(FATAL_ERROR "The files above are not formatted as .clang-format says: "
        "clang-format -i FILE formats one in place.")
endif()
message(STATUS "All ${count} C++ sources are formatted as .clang-format says")
