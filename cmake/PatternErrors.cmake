# rectangleDemoPatternErrors: the warnings that are errors in every build with the project's
# warnings on, for its own targets alone (OwnCode.cmake gives them).
include(CheckCXXCompilerFlag)

# The warnings that point at the pattern's own mistakes are errors wherever the project's warnings
# are on, the README's test command too; every other warning stays a warning there, so that a newer
# compiler's new one does not stop a newcomer. Each is probed (GCC 11 knows no
# -Winfinite-recursion), and steps aside for a user's -Wno-NAME or -Wno-error=NAME. The mistakes:
# - a missing override: GCC and Clang's suggest-override, Clang's inconsistent-missing-override;
#   MSVC has no warning for it;
# - a recursion without end, draw calling itself: infinite-recursion; MSVC's C4717;
# - a delete through a base whose destructor is not virtual: delete-non-virtual-dtor, and Clang's
#   delete-abstract-non-virtual-dtor; MSVC's C5205;
# - a virtual function hidden by another of the same name: overloaded-virtual; MSVC's C4263 and
#   C4264;
# - an initialiser list in another order than that of construction, bases first (a member of the
#   adapter made from the corners before its legacy base is): reorder; MSVC's C5038.
set(rectangleDemoPatternErrors "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC")
    set(rectangleDemoPatternErrors /we4717 /we5205 /we4263 /we4264 /we5038)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(names suggest-override infinite-recursion delete-non-virtual-dtor overloaded-virtual
        reorder)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        list(APPEND names inconsistent-missing-override delete-abstract-non-virtual-dtor)
    endif()
    set(wanted "")
    foreach(name IN LISTS names)
        if(NOT "${CMAKE_CXX_FLAGS}" MATCHES "-Wno-(error=)?${name}( |$)")
            list(APPEND wanted -Werror=${name})
        endif()
    endforeach()
    # One probe for them all, which a compiler that takes each passes; one each where it fails.
    check_cxx_compiler_flag("${wanted}" takesEveryPatternError)
    if(takesEveryPatternError)
        set(rectangleDemoPatternErrors ${wanted})
    else()
        foreach(flag IN LISTS wanted)
            string(MAKE_C_IDENTIFIER "takes${flag}" takesFlag)
            check_cxx_compiler_flag(${flag} ${takesFlag})
            if(${takesFlag})
                list(APPEND rectangleDemoPatternErrors ${flag})
            endif()
        endforeach()
    endif()
endif()
