# The project's warnings, as rectangleDemoWarnings, for its own targets alone (OwnCode.cmake gives
# them); RECTANGLE_DEMO_WARNINGS turns them on, RECTANGLE_DEMO_WARNINGS_AS_ERRORS makes them errors.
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
