# How the project's own code is built: its warnings, hardening, sanitizers and clang-tidy, given to
# each of its targets by rectangle_demo_own_code(), and Release where a single-config generator is
# given no build type. What other files need of it:
# - RECTANGLE_DEMO_SANITIZED (an internal cache variable): whether a sanitizer is built in, asked
#   for in RECTANGLE_DEMO_SANITIZERS or in the user's own flags;
# - the global property RECTANGLE_DEMO_SUMMARY, to which this module adds what it chose, for the
#   one line that configure prints;
# - rectangleDemoCompiler, the compiler as ID-MAJOR (GNU-12, Clang-14), and
#   rectangleDemoCompilerMajor, its major version alone.
include(CMakePushCheckState)
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)

string(REGEX MATCH "^[0-9]+" rectangleDemoCompilerMajor "${CMAKE_CXX_COMPILER_VERSION}")
set(rectangleDemoCompiler "${CMAKE_CXX_COMPILER_ID}-${rectangleDemoCompilerMajor}")

if(RECTANGLE_DEMO_SANITIZERS OR "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" MATCHES "-fsanitize=")
    set(RECTANGLE_DEMO_SANITIZED ON CACHE INTERNAL "A sanitizer is built in")
else()
    set(RECTANGLE_DEMO_SANITIZED OFF CACHE INTERNAL "A sanitizer is built in")
endif()

# Warnings, by compiler family: those GCC and Clang share, then those only one of them takes, so
# that neither is given a flag it does not know. clang-cl takes MSVC's /W4, since its -Wall means
# -Weverything.
set(rectangleDemoGnuStyleWarnings
    -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wsuggest-override -Wcast-align -Wcast-qual -Wnull-dereference
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough -Wextra-semi)
set(rectangleDemoGccWarnings
    -Wuseless-cast -Wduplicated-cond -Wduplicated-branches -Wlogical-op -Wmissing-declarations)
set(rectangleDemoClangWarnings
    -Wcomma -Wextra-semi-stmt -Wloop-analysis -Wmissing-prototypes -Wshadow-all
    -Wunreachable-code-aggressive)
if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
    # C4242, C4254, C4287, C4826: narrowing and sign conversions; C4263, C4265: an overload that
    # hides a virtual function, a virtual class without a virtual destructor; C4296: a comparison
    # that is always true or false; C4905, C4906, C4928: casts and conversions that lose meaning.
    set(rectangleDemoWarnings /W4 /permissive- /w14242 /w14254 /w14263 /w14265 /w14287 /w14296
        /w14826 /w14905 /w14906 /w14928)
elseif(MSVC)
    set(rectangleDemoWarnings /W4 ${rectangleDemoGnuStyleWarnings} ${rectangleDemoClangWarnings})
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(rectangleDemoWarnings -Wall -Wextra ${rectangleDemoGnuStyleWarnings}
        ${rectangleDemoGccWarnings})
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(rectangleDemoWarnings -Wall -Wextra ${rectangleDemoGnuStyleWarnings}
        ${rectangleDemoClangWarnings})
endif()
# MinGW-w64 then also marks what MSVC's runtime deprecates, so that such a call fails here first.
if(MINGW)
    list(APPEND rectangleDemoWarnings -D__MINGW_MSVC_COMPAT_WARNINGS)
endif()

# The warnings that point at the pattern's own mistakes are errors wherever the project's warnings
# are on, the README's test command too; every other warning stays a warning there, so that a newer
# compiler's new one does not stop a newcomer. Each is probed (GCC 11 knows no
# -Winfinite-recursion), and steps aside for a user's -Wno-NAME or -Wno-error=NAME. The mistakes:
# - a missing override: GCC and Clang's suggest-override, Clang's inconsistent-missing-override;
#   MSVC has no warning for it;
# - a recursion without end, draw calling itself: infinite-recursion; MSVC's C4717;
# - a delete through a base whose destructor is not virtual: delete-non-virtual-dtor, and Clang's
#   delete-abstract-non-virtual-dtor; MSVC's C5205;
# - a virtual function hidden by another of the same name: overloaded-virtual; MSVC's C4263 and
#   C4264.
set(rectangleDemoPatternErrors "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
    set(rectangleDemoPatternErrors /we4717 /we5205 /we4263 /we4264)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(names suggest-override infinite-recursion delete-non-virtual-dtor overloaded-virtual)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        list(APPEND names inconsistent-missing-override delete-abstract-non-virtual-dtor)
    endif()
    set(wanted "")
    foreach(name IN LISTS names)
        if(NOT "${CMAKE_CXX_FLAGS}" MATCHES "-Wno-(error=)?${name}( |$)")
            list(APPEND wanted -Werror=${name})
        endif()
    endforeach()
    # One probe for them all, which a compiler that takes each passes; one each where it fails.
    check_cxx_compiler_flag("${wanted}" takesEveryPatternError)
    if(takesEveryPatternError)
        set(rectangleDemoPatternErrors ${wanted})
    else()
        foreach(flag IN LISTS wanted)
            string(MAKE_C_IDENTIFIER "takes${flag}" takesFlag)
            check_cxx_compiler_flag(${flag} ${takesFlag})
            if(${takesFlag})
                list(APPEND rectangleDemoPatternErrors ${flag})
            endif()
        endforeach()
    endif()
endif()

# The configurations whose flags CMake knows, and the user's flags for each: CMAKE_CXX_FLAGS (where
# CXXFLAGS ends up) and CMAKE_CXX_FLAGS_<CONFIG>. Without a build type a single-config generator
# builds unoptimised; the program is meant to be fast, so that is Release.
get_property(multiConfig GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT multiConfig AND NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Choose the type of build" FORCE)
endif()
if(multiConfig)
    set(knownConfigs ${CMAKE_CONFIGURATION_TYPES})
else()
    set(knownConfigs ${CMAKE_BUILD_TYPE})
endif()
set(optimisedConfigs Release RelWithDebInfo MinSizeRel)

# Hardening, as defaults for the project's code. A default steps aside wherever the user's own
# flags already choose what it sets (its pattern matches them): everywhere, for CMAKE_CXX_FLAGS,
# or in one configuration, for that configuration's flags. With PROBE it is also left out where the
# compiler does not take it. CONFIGS limits it to those configurations; without, it applies to all.
set(rectangleDemoHardening "")
function(rectangle_demo_harden pattern flag)
    cmake_parse_arguments(PARSE_ARGV 2 harden "PROBE" "" "CONFIGS")
    if(CMAKE_CXX_FLAGS MATCHES "${pattern}")
        return()
    endif()
    if(harden_PROBE)
        string(MAKE_C_IDENTIFIER "takes${flag}" takesFlag)
        check_cxx_compiler_flag(${flag} ${takesFlag})
        if(NOT ${takesFlag})
            return()
        endif()
    endif()
    set(userChosen "")
    foreach(config IN LISTS knownConfigs)
        string(TOUPPER "${config}" upper)
        if(CMAKE_CXX_FLAGS_${upper} MATCHES "${pattern}")
            list(APPEND userChosen ${config})
        endif()
    endforeach()
    set(conditions "")
    if(harden_CONFIGS)
        string(JOIN "," only ${harden_CONFIGS})
        list(APPEND conditions "$<CONFIG:${only}>")
    endif()
    if(userChosen)
        string(JOIN "," chosen ${userChosen})
        list(APPEND conditions "$<NOT:$<CONFIG:${chosen}>>")
    endif()
    if(conditions)
        string(JOIN "," condition ${conditions})
        set(flag "$<$<AND:${condition}>:${flag}>")
    endif()
    set(rectangleDemoHardening ${rectangleDemoHardening} "${flag}" PARENT_SCOPE)
endfunction()

if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
    # /sdl also turns the use of a deprecated runtime function into an error.
    list(APPEND rectangleDemoHardening /sdl /guard:cf)
elseif(NOT WIN32 AND NOT APPLE)
    # MinGW and Apple's toolchain choose their own, hardened already.
    rectangle_demo_harden("-f(no-)?stack-protector" -fstack-protector-strong PROBE)
    rectangle_demo_harden("-f(no-)?stack-clash-protection" -fstack-clash-protection PROBE)
    rectangle_demo_harden("-f(no-)?cf-protection" -fcf-protection=full PROBE) # x86 only
    rectangle_demo_harden("-ftrivial-auto-var-init" -ftrivial-auto-var-init=zero PROBE)
    rectangle_demo_harden("_GLIBCXX_ASSERTIONS" -D_GLIBCXX_ASSERTIONS)
    # FORTIFY works only in optimised code: glibc warns of it elsewhere. It is undefined first,
    # since some toolchains define it already (Ubuntu's does) and a second definition warns. Level
    # 3 needs glibc 2.34 and GCC 12 or Clang 9; with less, glibc warns of it and uses level 2.
    cmake_push_check_state()
    set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -Werror")
    check_cxx_source_compiles("#include <cstdio>\nint main() {}" fortifiesAtLevel3)
    cmake_pop_check_state()
    if(fortifiesAtLevel3)
        set(fortifyLevel 3)
    else()
        set(fortifyLevel 2)
    endif()
    rectangle_demo_harden("_FORTIFY_SOURCE" "-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${fortifyLevel}"
        CONFIGS ${optimisedConfigs})
endif()

if(NOT RECTANGLE_DEMO_WARNINGS)
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "warnings off")
elseif(RECTANGLE_DEMO_WARNINGS_AS_ERRORS)
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "warnings on, as errors")
else()
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "warnings on")
endif()
if(rectangleDemoHardening)
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "hardening on")
else()
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "hardening the toolchain's own")
endif()

# clang-tidy reads the code as Clang would compile it: the one of the compiler's own version where
# there is one (clang-tidy-16 beside clang++-16). Behind a GNU cross-compiler (MinGW-w64 on Linux,
# say) it is told that compiler's target and C++ library, which Clang does not find by itself, so
# that it reads the headers the build does rather than the host's. Warning options that only GCC
# knows are no finding.
if(RECTANGLE_DEMO_CLANG_TIDY)
    set(tidyNames clang-tidy)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        list(PREPEND tidyNames clang-tidy-${rectangleDemoCompilerMajor})
    endif()
    find_program(CLANG_TIDY NAMES ${tidyNames} REQUIRED)
    set(rectangleDemoClangTidy "${CLANG_TIDY}" --warnings-as-errors=*
        --extra-arg=-Wno-unknown-warning-option)
    if(CMAKE_CROSSCOMPILING AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -dumpmachine
            OUTPUT_VARIABLE crossTarget OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        list(APPEND rectangleDemoClangTidy --extra-arg=--target=${crossTarget}
            --extra-arg=-nostdinc++)
        foreach(directory IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
            if(directory MATCHES "/c\\+\\+")
                list(APPEND rectangleDemoClangTidy --extra-arg=-isystem${directory})
            endif()
        endforeach()
    endif()
endif()

# What every target built from this project's own sources gets, and third-party code never does.
function(rectangle_demo_own_code target)
    set_target_properties(${target} PROPERTIES
        CXX_EXTENSIONS OFF
        COMPILE_WARNING_AS_ERROR ${RECTANGLE_DEMO_WARNINGS_AS_ERRORS})
    if(RECTANGLE_DEMO_WARNINGS)
        target_compile_options(${target} PRIVATE ${rectangleDemoWarnings}
            ${rectangleDemoPatternErrors})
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
