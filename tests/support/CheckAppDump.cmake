# Runs the game headless on a level and checks its exit status, its messages and top-level fields
# of the state it writes at exit.
#   cmake -DAPP=... -DMAP=ID -DFRAMES=N -DWORK=DIR [-DINPUT=FILE] [-DEXIT=CODE]
#         [-DMESSAGE=REGEX] [-DEXPECT=key=value;...] -P CheckAppDump.cmake
# EXIT defaults to 0; the dump is read only when the run exits with 0.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(args --headless --map "${MAP}" --frames "${FRAMES}" --data-dir "${WORK}/data"
         --dump "${WORK}/dump.json")
if(DEFINED INPUT)
    list(APPEND args --input "${INPUT}")
endif()
if(NOT DEFINED EXIT)
    set(EXIT 0)
endif()
execute_process(COMMAND "${APP}" ${args} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL EXIT)
    message(FATAL_ERROR "the game exited with ${result}, not ${EXIT}:\n${output}")
endif()
if(DEFINED MESSAGE AND NOT output MATCHES "${MESSAGE}")
    message(FATAL_ERROR "no message matching '${MESSAGE}':\n${output}")
endif()
if(NOT EXIT EQUAL 0)
    return()
endif()
file(READ "${WORK}/dump.json" dump)
foreach(pair IN LISTS EXPECT)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 key)
    list(GET parts 1 wanted)
    string(JSON value GET "${dump}" "${key}")
    if(NOT value STREQUAL wanted)
        message(FATAL_ERROR "${key} is ${value}, not ${wanted}:\n${dump}")
    endif()
endforeach()
