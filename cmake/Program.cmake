# How the project links a program of its own, by rectangle_demo_program(). What other files need of
# it:
# - RECTANGLE_DEMO_GLIBC_READS_PACKED_RELOCATIONS (an internal cache variable, the probe's result):
#   whether the C library starts a position-independent program as cheaply as a fixed one;
# - the global property RECTANGLE_DEMO_SUMMARY, to which this module adds whether rectangle-demo
#   is linked statically.
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

# A program is linked dynamically, as a user's debugger, valgrind and sanitizers expect, except:
# - with MinGW-w64, always statically: a dynamic one does not start without the toolchain's DLLs
#   beside it, which neither Windows nor Wine has;
# - with RECTANGLE_DEMO_STATIC (the release preset), as a static PIE, which starts without the
#   loader binding the C++ runtime's symbols, most of what a run costs dynamically.
# The parts of the static runtimes that the program never calls are left out.
set(staticLinkOptions "")
if(MINGW)
    set(staticLinkOptions -static LINKER:--gc-sections)
elseif(RECTANGLE_DEMO_STATIC)
    check_linker_flag(CXX -static-pie canLinkStaticPie)
    if(NOT canLinkStaticPie)
        message(FATAL_ERROR "RECTANGLE_DEMO_STATIC is ON, but this toolchain cannot link a static "
            "position-independent program (Apple's and MSVC's link none). Set it OFF.")
    endif()
    if(RECTANGLE_DEMO_SANITIZED)
        message(FATAL_ERROR "RECTANGLE_DEMO_STATIC is ON, but a sanitizer's runtime cannot be "
            "linked into a static program. Set it OFF.")
    endif()
    set(staticLinkOptions -static-pie LINKER:--gc-sections)
endif()
if(NOT staticLinkOptions)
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
if(staticLinkOptions)
    set_property(GLOBAL APPEND PROPERTY RECTANGLE_DEMO_SUMMARY "rectangle-demo linked statically")
endif()

# rectangle_demo_link_runtimes(TARGET): links the runtimes into TARGET, a test program, where the
# toolchain's runtime DLLs would be on no path where it runs (MinGW-w64, as above); elsewhere a test
# program is linked as the toolchain links one.
function(rectangle_demo_link_runtimes target)
    if(MINGW)
        target_link_options(${target} PRIVATE ${staticLinkOptions})
    endif()
endfunction()

# How the project links a program of its own: position independent, so that the loader can place
# it anywhere, and static as above. On ELF systems its relocations are read-only before it starts
# and its stack is not executable; every GNU-style linker for ELF knows these flags.
function(rectangle_demo_program target)
    rectangle_demo_own_code(${target})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_link_options(${target} PRIVATE ${staticLinkOptions})
    if(NOT WIN32 AND NOT APPLE)
        target_link_options(${target} PRIVATE
            LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack)
        if(RECTANGLE_DEMO_GLIBC_READS_PACKED_RELOCATIONS)
            target_link_options(${target} PRIVATE LINKER:-z,pack-relative-relocs)
        endif()
    endif()
endfunction()
