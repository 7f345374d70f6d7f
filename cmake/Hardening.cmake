# rectangleDemoHardening: the hardening flags for the project's own code (OwnCode.cmake gives them),
# each a default that steps aside for the user's own choice. Reads knownConfigs and
# optimisedConfigs (BuildType.cmake).
include(CMakePushCheckState)
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)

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
