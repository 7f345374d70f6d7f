# What every target built from the project's own code gets, by rectangle_demo_own_code(), and
# third-party code never does: its warnings, the pattern's errors, hardening and clang-tidy, each
# made by a module of its own, which this includes; and, by rectangle_demo_instrumented(), the
# sanitizers for the code that the tests judge. What other files need of it:
# - RECTANGLE_DEMO_SANITIZED (an internal cache variable): whether a sanitizer is built in, asked
#   for in RECTANGLE_DEMO_SANITIZERS or in the user's own flags, of any configuration;
# - the global property RECTANGLE_DEMO_SUMMARY, to which this module adds what it chose, for the
#   one line that configure prints;
# - rectangleDemoCompiler, the compiler as ID-MAJOR (GNU-12, Clang-14), and
#   rectangleDemoCompilerMajor, its major version alone.
string(REGEX MATCH "^[0-9]+" rectangleDemoCompilerMajor "${CMAKE_CXX_COMPILER_VERSION}")
set(rectangleDemoCompiler "${CMAKE_CXX_COMPILER_ID}-${rectangleDemoCompilerMajor}")

# The user's flags, for every configuration and for each one (CXXFLAGS and LDFLAGS reach the first
# two), as the sanitizer check reads them.
set(userFlags "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
set(configs Debug Release RelWithDebInfo MinSizeRel ${CMAKE_BUILD_TYPE} ${CMAKE_CONFIGURATION_TYPES})
list(REMOVE_DUPLICATES configs)
foreach(config IN LISTS configs)
    string(TOUPPER "${config}" config)
    string(APPEND userFlags " ${CMAKE_CXX_FLAGS_${config}} ${CMAKE_EXE_LINKER_FLAGS_${config}}")
endforeach()
if(RECTANGLE_DEMO_SANITIZERS OR userFlags MATCHES "-fsanitize=")
    set(RECTANGLE_DEMO_SANITIZED ON CACHE INTERNAL "A sanitizer is built in")
else()
    set(RECTANGLE_DEMO_SANITIZED OFF CACHE INTERNAL "A sanitizer is built in")
endif()

include(Warnings)
include(PatternErrors)
include(BuildType)
include(Hardening)
include(ClangTidy)

if(NOT RECTANGLE_DEMO_WARNINGS)
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "warnings off")
elseif(RECTANGLE_DEMO_WARNINGS_AS_ERRORS)
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "warnings on, as errors")
else()
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "warnings on")
endif()
if(RECTANGLE_DEMO_SANITIZERS)
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY
        "sanitizers ${RECTANGLE_DEMO_SANITIZERS}")
endif()
if(rectangleDemoHardening)
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "hardening on")
else()
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "hardening the toolchain's own")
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
    if(RECTANGLE_DEMO_CLANG_TIDY)
        set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${rectangleDemoClangTidy}")
    endif()
endfunction()

# rectangle_demo_instrumented(TARGET): TARGET's code is built with RECTANGLE_DEMO_SANITIZERS, and
# whatever links it links their runtime. That is the code that the tests judge (the library, the
# program, an exercise's answer, a sanitizer's seed), not the tests' own: instrumented too, they
# cost the test command three times its build, and a sanitizer sees what the code under test does
# wherever it is called from. With the debug information a report names the line of each frame.
function(rectangle_demo_instrumented target)
    if(RECTANGLE_DEMO_SANITIZERS)
        target_compile_options(${target} PRIVATE
            -fsanitize=${RECTANGLE_DEMO_SANITIZERS} -fno-sanitize-recover=all
            -fno-omit-frame-pointer -g)
        target_link_options(${target} PUBLIC -fsanitize=${RECTANGLE_DEMO_SANITIZERS})
    endif()
endfunction()
