# The build type, and the configurations whose flags CMake knows, in knownConfigs: Hardening.cmake
# reads the user's flags for each, CMAKE_CXX_FLAGS (where CXXFLAGS ends up) and
# CMAKE_CXX_FLAGS_<CONFIG>. Without a build type a single-config generator builds unoptimised; the
# program is meant to be fast, so that is Release.
get_property(multiConfig GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT multiConfig AND NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Choose the type of build" FORCE)
endif()
if(multiConfig)
    set(knownConfigs ${CMAKE_CONFIGURATION_TYPES})
else()
    set(knownConfigs ${CMAKE_BUILD_TYPE})
endif()
set(optimisedConfigs Release RelWithDebInfo MinSizeRel)
