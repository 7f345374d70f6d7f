# cmake -D MAIN=FILE -D NM=PATH -D OBJECTS=FILE|FILE... -P reads_no_input.cmake
# rectangle-demo reads neither its command line nor its environment, whatever a run gives it; the
# C++ runtime's own start-up is not the program's. Checked where it cannot be missed:
# - main, in MAIN, takes no parameters;
# - the project's own object files, before they are linked (so a static and a dynamic build alike),
#   call no function and name no variable that reads the environment or the command line.
cmake_minimum_required(VERSION 3.25)

file(READ "${MAIN}" source)
string(REGEX REPLACE "//[^\n]*" "" code "${source}")
string(REGEX MATCH "int[ \t\n]+main[ \t\n]*\\(([^)]*)\\)" signature "${code}")
string(STRIP "${CMAKE_MATCH_1}" parameters)
if(signature STREQUAL "")
    message(FATAL_ERROR "${MAIN} defines no main that this check can read, int main() {...}.")
elseif(NOT parameters STREQUAL "" AND NOT parameters STREQUAL "void")
    message(FATAL_ERROR "main is ${signature}, in ${MAIN}: rectangle-demo reads no command line, so main takes "
        "no parameters. Write int main() { ... }.")
endif()

if(NM STREQUAL "" OR NM MATCHES "NOTFOUND$")
    message(STATUS "[  SKIPPED ] needs nm (GNU's or LLVM's), to list what the object files call")
    return()
endif()
# The C library's, POSIX's and Windows' ways in, each as a C name.
set(readers getenv secure_getenv environ __environ getopt getopt_long getopt_long_only
    program_invocation_name program_invocation_short_name getprogname __libc_argv __libc_argc
    _wgetenv getenv_s _wgetenv_s _dupenv_s _wdupenv_s _environ _wenviron _get_environ
    _get_wenviron __p__environ __p__wenviron __argc __argv __wargv __p___argc __p___argv
    __p___wargv GetCommandLineA GetCommandLineW CommandLineToArgvW GetEnvironmentVariableA
    GetEnvironmentVariableW GetEnvironmentStrings GetEnvironmentStringsA GetEnvironmentStringsW
    ExpandEnvironmentStringsA ExpandEnvironmentStringsW)
list(JOIN readers "|" readers)
string(REPLACE "|" ";" objects "${OBJECTS}")
set(found "")
foreach(object IN LISTS objects)
    execute_process(COMMAND "${NM}" -u "${object}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status
        ERROR_VARIABLE error TIMEOUT 60)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${NM} -u ${object} failed: ${error}")
    endif()
    string(REGEX MATCHALL "[^ \t\n]+\n" symbols "${symbols}")
    foreach(symbol IN LISTS symbols)
        string(STRIP "${symbol}" symbol)
        # macOS and 32-bit Windows put a _ before a C name, and a DLL's import __imp_.
        if(symbol MATCHES "^_?(__imp_)?_?(${readers})$")
            get_filename_component(name "${object}" NAME)
            list(APPEND found "${name} uses ${symbol}")
        endif()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n    " found)
    message(FATAL_ERROR "rectangle-demo reads neither its environment nor its command line, but:\n"
        "    ${found}\n"
        "The values it draws are fixed in app/main.cpp; a variable or an argument would let a run "
        "draw something else.")
else()
    message(STATUS "main takes no parameters, and the objects read no environment or command line")
endif()
