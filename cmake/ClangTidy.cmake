# rectangleDemoClangTidy: the clang-tidy command for each source of the project's own code, where
# RECTANGLE_DEMO_CLANG_TIDY asks for it (OwnCode.cmake sets it on each target).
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
    # GCC's -ftrivial-auto-var-init=zero, which Clang before 16 refuses; it changes only the code
    # made, which clang-tidy does not make.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND rectangleDemoClangTidy --extra-arg=-ftrivial-auto-var-init=uninitialized)
    endif()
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
