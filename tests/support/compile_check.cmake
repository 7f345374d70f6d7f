# rectangle_demo_compile_check(NAME TARGET [WITH_TIDY] [PROPERTIES NAME VALUE...] ARGN...): a
# test, NAME, that the sources of TARGET, an object library, do not compile, judged by
# does_not_compile.cmake, given ARGN besides; WITH_TIDY keeps clang-tidy beside the compile, where
# the build runs it; PROPERTIES are CTest's, for the test. Where the build tool can
# start the compiler through a launcher (Ninja's and the Makefiles' generators, a GNU-style
# compiler, no clang-tidy), the build compiles them beside everything else, through
# record_compile.cmake, which keeps what the compiler said and lets the build go on; the compiler's
# depfile makes the build tool compile them again only when what they read, or the launcher,
# changes. Elsewhere the test builds TARGET itself, on every run, one at a time (two builds would
# write the build tool's logs at once), and has a minute for it.
function(rectangle_demo_compile_check name target)
    cmake_parse_arguments(PARSE_ARGV 2 check "WITH_TIDY" "" "PROPERTIES")
    set(scripts "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    if(NOT check_WITH_TIDY)
        set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "")
    endif()
    # With clang-tidy beside it, CMake starts the launcher only once clang-tidy has passed.
    if(CMAKE_GENERATOR MATCHES "Ninja|Makefiles" AND NOT MSVC AND NOT check_WITH_TIDY)
        set_target_properties(${target} PROPERTIES
            CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND};-P;${scripts}/record_compile.cmake;--")
        # The launcher makes the verdict, so it is an input of each object as the source is.
        # (The target is made in the directory that calls this, which its sources' paths are
        # relative to.)
        get_target_property(sources ${target} SOURCES)
        set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS
            "${scripts}/record_compile.cmake")
        set(compiled -D "OBJECT=$<TARGET_OBJECTS:${target}>")
        set(limits "")
    else()
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
        set(compiled -D "BUILD_DIR=${PROJECT_BINARY_DIR}" -D CONFIG=$<CONFIG>)
        set(limits TIMEOUT 60 RESOURCE_LOCK build-tree)
    endif()
    rectangle_demo_add_check(${name}
        COMMAND "${CMAKE_COMMAND}" -D TARGET=${target} ${compiled} ${check_UNPARSED_ARGUMENTS}
                -P "${scripts}/does_not_compile.cmake"
        PROPERTIES ${limits} ${check_PROPERTIES})
endfunction()
