# How the project links a program of its own, by rectangle_demo_program(). What other files need of
# it:
# - RECTANGLE_DEMO_GLIBC_READS_PACKED_RELOCATIONS (an internal cache variable, the probe's result):
#   whether the C library starts a position-independent program as cheaply as a fixed one;
# - the global property RECTANGLE_DEMO_SUMMARY, to which this module adds whether rectangle-demo
#   is linked statically.
include(CMakePushCheckState)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

# Every probe here is quiet: a learner reads "Failed" in configure's output as an error.
cmake_push_check_state(RESET)
set(CMAKE_REQUIRED_QUIET ON)

# Linked statically, a program starts without the loader binding the C++ runtime's symbols, which
# is most of what a run costs. It must stay position independent, so on ELF systems that takes a
# toolchain that links a static PIE. MSVC and Apple's toolchain link no static program.
set(staticLinkOptions "")
if(MINGW)
    check_linker_flag(CXX -static canLinkStatic)
    if(canLinkStatic)
        set(staticLinkOptions -static LINKER:--gc-sections)
    endif()
elseif(NOT WIN32 AND NOT APPLE)
    check_linker_flag(CXX -static-pie canLinkStaticPie)
    if(canLinkStaticPie)
        set(staticLinkOptions -static-pie LINKER:--gc-sections)
    endif()
endif()

# A sanitizer's runtime cannot be linked into a static program, and valgrind cannot see the
# allocations of one: either, asked for here or in the user's own flags, needs a dynamic program.
set(staticLinkRuledOutBy "")
if(RECTANGLE_DEMO_SANITIZED)
    set(staticLinkRuledOutBy "a sanitizer's runtime cannot be linked into a static program")
elseif(RECTANGLE_DEMO_MEMCHECK)
    set(staticLinkRuledOutBy "valgrind cannot see the allocations of a static program")
endif()

if(RECTANGLE_DEMO_STATIC STREQUAL "AUTO")
    if(staticLinkOptions AND NOT staticLinkRuledOutBy)
        set(linkStatic ON)
    else()
        set(linkStatic OFF)
    endif()
elseif(RECTANGLE_DEMO_STATIC)
    if(NOT staticLinkOptions)
        message(FATAL_ERROR "RECTANGLE_DEMO_STATIC is ON, but this toolchain cannot link a static "
            "position-independent program. Set it to AUTO or OFF.")
    endif()
    if(staticLinkRuledOutBy)
        message(FATAL_ERROR "RECTANGLE_DEMO_STATIC is ON, but ${staticLinkRuledOutBy}. "
            "Set it to AUTO or OFF.")
    endif()
    set(linkStatic ON)
else()
    set(linkStatic OFF)
endif()
if(NOT linkStatic)
    check_pie_supported()
endif()

# Packed relocations keep the start of a PIE as cheap as that of a program linked at a fixed
# address. glibc reads them from 2.36 on; an older one would start the program unrelocated.
if(NOT WIN32 AND NOT APPLE)
    check_cxx_source_compiles([[
        #include <features.h>
        #if !__GLIBC_PREREQ(2, 36)
        #error no packed relocations
        #endif
        int main() {}]] RECTANGLE_DEMO_GLIBC_READS_PACKED_RELOCATIONS)
endif()
cmake_pop_check_state()
if(linkStatic)
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "rectangle-demo linked statically")
endif()

# How the project links a program of its own: position independent, so that the loader can place
# it anywhere, and static where it can be (see RECTANGLE_DEMO_STATIC), with the many parts of the
# static runtimes that it never calls left out. On ELF systems its relocations are read-only before
# it starts and its stack is not executable; every GNU-style linker for ELF knows these flags.
function(rectangle_demo_program target)
    rectangle_demo_own_code(${target})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(linkStatic)
        target_link_options(${target} PRIVATE ${staticLinkOptions})
    endif()
    if(NOT WIN32 AND NOT APPLE)
        target_link_options(${target} PRIVATE
            LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack)
        if(RECTANGLE_DEMO_GLIBC_READS_PACKED_RELOCATIONS)
            target_link_options(${target} PRIVATE LINKER:-z,pack-relative-relocs)
        endif()
    endif()
endfunction()
