include(CMakePushCheckState)
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)

# Warnings, by compiler family. clang-cl takes MSVC's /W4, since its -Wall means -Weverything.
set(rectangleDemoGnuStyleWarnings
    -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wcast-align -Wnull-dereference -Wdouble-promotion -Wformat=2
    -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
    # C4242, C4254, C4287, C4826: narrowing and sign conversions; C4263, C4265: an overload that
    # hides a virtual function, a virtual class without a virtual destructor; C4296: a comparison
    # that is always true or false; C4905, C4906, C4928: casts and conversions that lose meaning.
    set(rectangleDemoWarnings /W4 /permissive- /w14242 /w14254 /w14263 /w14265 /w14287 /w14296
        /w14826 /w14905 /w14906 /w14928)
elseif(MSVC)
    set(rectangleDemoWarnings /W4 ${rectangleDemoGnuStyleWarnings})
elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(rectangleDemoWarnings -Wall -Wextra ${rectangleDemoGnuStyleWarnings})
endif()
# MinGW-w64 then also marks what MSVC's runtime deprecates, so that such a call fails here first.
if(MINGW)
    list(APPEND rectangleDemoWarnings -D__MINGW_MSVC_COMPAT_WARNINGS)
endif()

# Hardening, as defaults for the project's code. Each is left out where the user's own flags
# already choose what it sets (its pattern matches them), so that the user's choice is what the
# code is built with, and where the compiler does not take it.
set(rectangleDemoHardening "")
macro(rectangle_demo_harden pattern flag)
    string(MAKE_C_IDENTIFIER "takes${flag}" takesFlag)
    check_cxx_compiler_flag(${flag} ${takesFlag})
    if(${takesFlag} AND NOT CMAKE_CXX_FLAGS MATCHES "${pattern}")
        list(APPEND rectangleDemoHardening ${flag})
    endif()
endmacro()
if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
    # /sdl also turns the use of a deprecated runtime function into an error.
    list(APPEND rectangleDemoHardening /sdl /guard:cf)
elseif(NOT WIN32 AND NOT APPLE)
    # MinGW and Apple's toolchain choose their own, hardened already.
    rectangle_demo_harden("-f(no-)?stack-protector" -fstack-protector-strong)
    rectangle_demo_harden("-f(no-)?stack-clash-protection" -fstack-clash-protection)
    rectangle_demo_harden("-f(no-)?cf-protection" -fcf-protection=full) # x86 only
    rectangle_demo_harden("-ftrivial-auto-var-init" -ftrivial-auto-var-init=zero)
    if(NOT CMAKE_CXX_FLAGS MATCHES "_GLIBCXX_ASSERTIONS")
        list(APPEND rectangleDemoHardening -D_GLIBCXX_ASSERTIONS)
    endif()
    # FORTIFY works only in optimised code: glibc warns of it elsewhere. It is undefined first,
    # since some toolchains define it already (Ubuntu's does) and a second definition warns. Level
    # 3 needs glibc 2.34 and GCC 12 or Clang 9; with less, glibc warns of it and uses level 2.
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
        cmake_push_check_state(RESET)
        set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -Werror")
        check_cxx_source_compiles("#include <cstdio>\nint main() {}" fortifiesAtLevel3)
        cmake_pop_check_state()
        if(fortifiesAtLevel3)
            set(fortifyLevel 3)
        else()
            set(fortifyLevel 2)
        endif()
        set(fortify -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${fortifyLevel})
        list(APPEND rectangleDemoHardening "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${fortify}>")
    endif()
endif()

# clang-tidy reads the code as Clang would compile it. Behind a GNU cross-compiler (MinGW-w64 on
# Linux, say) it is told that compiler's target and C++ library, which Clang does not find by
# itself, so that it reads the headers the build does rather than the host's.
set(rectangleDemoClangTidy ${RECTANGLE_DEMO_CLANG_TIDY})
if(RECTANGLE_DEMO_CLANG_TIDY AND CMAKE_CROSSCOMPILING AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -dumpmachine
        OUTPUT_VARIABLE crossTarget OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND rectangleDemoClangTidy --extra-arg=--target=${crossTarget} --extra-arg=-nostdinc++)
    foreach(directory IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
        if(directory MATCHES "/c\\+\\+")
            list(APPEND rectangleDemoClangTidy --extra-arg=-isystem${directory})
        endif()
    endforeach()
endif()

# What every target built from this project's own sources gets, and third-party code never does.
function(rectangle_demo_own_code target)
    set_target_properties(${target} PROPERTIES
        CXX_EXTENSIONS OFF
        COMPILE_WARNING_AS_ERROR ${RECTANGLE_DEMO_WARNINGS_AS_ERRORS})
    if(RECTANGLE_DEMO_WARNINGS)
        target_compile_options(${target} PRIVATE ${rectangleDemoWarnings})
    endif()
    # MSVC reads and stores string literals in the ANSI code page unless told they are UTF-8.
    if(MSVC)
        target_compile_options(${target} PRIVATE /utf-8)
    endif()
    target_compile_options(${target} PRIVATE ${rectangleDemoHardening})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
        target_link_options(${target} PRIVATE /guard:cf)
    endif()
    if(RECTANGLE_DEMO_SANITIZERS)
        target_compile_options(${target} PRIVATE
            -fsanitize=${RECTANGLE_DEMO_SANITIZERS} -fno-sanitize-recover=all
            -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=${RECTANGLE_DEMO_SANITIZERS})
    endif()
    if(RECTANGLE_DEMO_CLANG_TIDY)
        set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${rectangleDemoClangTidy}")
    endif()
endfunction()
