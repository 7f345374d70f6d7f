# environment-ignored: with variables set it does what it does in an empty environment.
# Those that the C++ runtime or an option parser could read, then many that a program might.
set(variables LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LC_NUMERIC=de_DE.UTF-8 POSIXLY_CORRECT=1
    TERM=dumb COLUMNS=20 TZ=UTC)
foreach(index RANGE 1 300)
    list(APPEND variables RECTANGLE_${index}=120,200,60,40 WIDTH${index}=${index}
        X${index}=-${index})
endforeach()
if(WINDOWS_LAUNCH)
    run(plain COMMAND ${EMULATOR} "${WINDOWS_LAUNCH}" environment "${PROGRAM}")
    run(given COMMAND ${EMULATOR} "${WINDOWS_LAUNCH}" environment "${PROGRAM}" ${variables})
elseif(EMULATOR)
    skip("env -i would take away what the emulator needs too (Wine its prefix)")
elseif(CMAKE_HOST_UNIX)
    run(plain COMMAND env -i "${PROGRAM}")
    run(given COMMAND env -i ${variables} "${PROGRAM}")
else()
    skip("needs env -i, or windows-launch on Windows, to give it an environment of its own")
endif()
expect_same_run(plain given "Setting environment variables")
