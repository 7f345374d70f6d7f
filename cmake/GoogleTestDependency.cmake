# GoogleTest, for the tests: GTest::gtest.
include(FetchContent)

# The installed GoogleTest where there is one; otherwise the sources in
# FETCHCONTENT_SOURCE_DIR_GOOGLETEST, or the pinned release, downloaded; either is built with the
# tests, without gmock. The environment variable GOOGLETEST_SOURCE_DIR, read on every run, gives
# those sources too, so that the README's test command takes them as it is written. A download
# that cannot reach the network retries for a minute and a half before it fails, so what else will
# do is said before it starts; the find is the project's own, since FetchContent's leaves no point
# between a failed find and the download.
if(DEFINED ENV{GOOGLETEST_SOURCE_DIR})
    set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST "$ENV{GOOGLETEST_SOURCE_DIR}")
endif()
if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST AND NOT FETCHCONTENT_TRY_FIND_PACKAGE_MODE STREQUAL "NEVER")
    find_package(GTest CONFIG QUIET)
endif()
set(googletestVersion 1.18.0)
if(NOT GTest_FOUND)
    if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
        message(NOTICE "No installed GoogleTest was found or asked for, so the tests download "
            "release ${googletestVersion}. Without a network that fails after about 90 s. "
            "Instead:\n"
            "  - install GoogleTest (Debian, Ubuntu: libgtest-dev; Fedora: gtest-devel; "
            "Homebrew: googletest; MSYS2: mingw-w64-x86_64-gtest), then run\n"
            "      cmake --workflow --preset test --fresh\n"
            "  - or build it from its sources, in DIR:\n"
            "      GOOGLETEST_SOURCE_DIR=DIR cmake --workflow --preset test\n"
            "    (in Windows' cmd, set GOOGLETEST_SOURCE_DIR=DIR first);\n"
            "  - or build and run the program alone, without the tests:\n"
            "      cmake --workflow --preset demo && build/demo/app/rectangle-demo")
    endif()
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    set(gtest_force_shared_crt ON) # MSVC: the C runtime DLL, as every other target uses
    FetchContent_Declare(googletest
        SYSTEM
        URL https://github.com/google/googletest/archive/refs/tags/v${googletestVersion}.tar.gz
        URL_HASH SHA256=6e3191c1455468b3fc35a417fb565c1c5071aee1b7e7f85e30cf48a98d37d8b5)
    FetchContent_MakeAvailable(googletest)
endif()
