# take_line(TEXT LINE): moves the first line of the variable TEXT, its line end included, into the
# variable LINE. Read this way, text keeps what a list would break: empty lines, semicolons and
# brackets.
function(take_line text line)
    string(FIND "${${text}}" "\n" end)
    if(end EQUAL -1)
        set(${line} "${${text}}" PARENT_SCOPE)
        set(${text} "" PARENT_SCOPE)
        return()
    endif()
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${${text}}" 0 ${end} first)
    string(SUBSTRING "${${text}}" ${end} -1 rest)
    set(${line} "${first}" PARENT_SCOPE)
    set(${text} "${rest}" PARENT_SCOPE)
endfunction()
