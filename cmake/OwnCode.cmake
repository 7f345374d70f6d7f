include(CheckCXXCompilerFlag)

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

# Hardening that costs nothing at run time, where the toolchain does not choose its own (MinGW, MSVC
# and macOS do). FORTIFY works only in optimised code: glibc warns of it elsewhere. It is undefined
# first, since some toolchains define it already (Ubuntu's does) and a second definition warns.
set(rectangleDemoHardening "")
if(NOT WIN32 AND NOT APPLE)
    check_cxx_compiler_flag(-fstack-protector-strong canProtectStack)
    if(canProtectStack)
        list(APPEND rectangleDemoHardening -fstack-protector-strong)
    endif()
    list(APPEND rectangleDemoHardening
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

# What every target built from this project's own sources gets, and third-party code never does.
function(rectangle_demo_own_code target)
    set_target_properties(${target} PROPERTIES
        CXX_EXTENSIONS OFF
        COMPILE_WARNING_AS_ERROR ${RECTANGLE_DEMO_WARNINGS_AS_ERRORS})
    if(RECTANGLE_DEMO_WARNINGS)
        target_compile_options(${target} PRIVATE ${rectangleDemoWarnings})
    endif()
    target_compile_options(${target} PRIVATE ${rectangleDemoHardening})
    if(RECTANGLE_DEMO_SANITIZERS)
        target_compile_options(${target} PRIVATE
            -fsanitize=${RECTANGLE_DEMO_SANITIZERS} -fno-sanitize-recover=all
            -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=${RECTANGLE_DEMO_SANITIZERS})
    endif()
    if(RECTANGLE_DEMO_CLANG_TIDY)
        set_target_properties(${target} PROPERTIES CXX_CLANG_TIDY "${RECTANGLE_DEMO_CLANG_TIDY}")
    endif()
endfunction()
