# The sanitizers that the project's own code is built with when the user names none, in
# rectangleDemoDefaultSanitizers: AddressSanitizer and UBSan wherever the tests are built and this
# toolchain can link and run a program with them, so that the tests catch a dangling pointer or an
# overflow; none elsewhere. A flag that merely compiles proves nothing (MSVC ignores an unknown -f
# option), so the probe is a program that must run, built as the project's code would be, the
# user's own flags among them. Not for a static program, whose runtime cannot hold a sanitizer's,
# nor where this machine cannot run what it builds (MinGW-w64, any cross build).
set(rectangleDemoDefaultSanitizers "")
if(BUILD_TESTING AND NOT DEFINED CACHE{RECTANGLE_DEMO_SANITIZERS} AND NOT RECTANGLE_DEMO_STATIC
        AND NOT CMAKE_CROSSCOMPILING AND NOT MINGW
        AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT MSVC)
    include(CheckCXXSourceRuns)
    include(CMakePushCheckState)
    cmake_push_check_state(RESET)
    set(CMAKE_REQUIRED_QUIET ON)
    set(CMAKE_REQUIRED_FLAGS "-fsanitize=address,undefined")
    set(CMAKE_REQUIRED_LINK_OPTIONS "-fsanitize=address,undefined")
    check_cxx_source_runs([[
        #if defined(__has_feature)
        #if __has_feature(address_sanitizer)
        #define ADDRESS_SANITIZER_BUILT_IN
        #endif
        #endif
        #if !defined(__SANITIZE_ADDRESS__) && !defined(ADDRESS_SANITIZER_BUILT_IN)
        #error the compiler built no AddressSanitizer in
        #endif
        int main() {}]] RECTANGLE_DEMO_SANITIZERS_RUN)
    cmake_pop_check_state()
    if(RECTANGLE_DEMO_SANITIZERS_RUN)
        set(rectangleDemoDefaultSanitizers address,undefined)
    endif()
endif()
