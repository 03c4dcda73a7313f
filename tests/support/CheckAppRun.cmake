# Runs the game headless on a level (with a recorded input, when given) and checks its exit
# status, its messages and the state it writes at exit.
#   cmake -DAPP=... -DMAP=ID -DFRAMES=N -DWORK=DIR [-DINPUT=FILE] [checks] -P CheckAppRun.cmake
# Checks, each only when given:
#   -DEXIT=CODE           the exit status (default 0); the dump is read only after a 0
#   -DMESSAGE=REGEX       the game's output matches
#   -DCOMPLETED=ON|OFF    the level was completed through its exit
#   -DSCENE=N             scene N is active
#   -DSTATE=NAME          the level flow's state
#   -DPLAYER_STATE=NAME   the player's state
#   -DPLAYER_HEALTH=N     the player's health
#   -DPLAYER_X=LO:HI      the player's canvas x lies in [LO, HI] px (likewise PLAYER_Y)
#   -DCAMERA_X=LO:HI      the level camera's x lies in [LO, HI] px (likewise CAMERA_Y)
#   -DEXPECT=key=value;.. fields of the dump; a dotted key names a nested field (actors.GROUND)
#   -DREPEATABLE=ON       a second run writes the very same dump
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
if(REPEATABLE)
    file(MAKE_DIRECTORY "${WORK}/again")
    list(TRANSFORM args REPLACE "^${WORK}/" "${WORK}/again/")
    execute_process(COMMAND "${APP}" ${args} RESULT_VARIABLE again OUTPUT_QUIET ERROR_QUIET)
    file(READ "${WORK}/again/dump.json" dumpAgain)
    if(NOT again EQUAL 0 OR NOT dump STREQUAL dumpAgain)
        message(FATAL_ERROR "a second run of map ${MAP} did not write the same state:\n"
                            "${dump}\n---\n${dumpAgain}")
    endif()
endif()

# Fails unless the dump's value at the JSON path equals `expected`.
function(check_equal what expected)
    string(JSON value ERROR_VARIABLE error GET "${dump}" ${ARGN})
    if(error OR NOT value STREQUAL expected)
        message(FATAL_ERROR "map ${MAP}: ${what} is ${value} (expected ${expected}):\n${dump}")
    endif()
endfunction()

# Fails unless the dump's number at the JSON path lies in the range "LO:HI".
function(check_range what range)
    string(REPLACE ":" ";" bounds "${range}")
    list(GET bounds 0 lo)
    list(GET bounds 1 hi)
    string(JSON value ERROR_VARIABLE error GET "${dump}" ${ARGN})
    if(error OR NOT value MATCHES "^-?[0-9]" OR value LESS lo OR value GREATER hi)
        message(FATAL_ERROR "map ${MAP}: ${what} is ${value} (expected ${lo} to ${hi}):\n${dump}")
    endif()
endfunction()

if(DEFINED COMPLETED)
    check_equal("completed" "${COMPLETED}" completed)
endif()
if(DEFINED SCENE)
    check_equal("the scene" "${SCENE}" scene)
endif()
if(DEFINED STATE)
    check_equal("the level flow's state" "${STATE}" state)
endif()
if(DEFINED PLAYER_STATE)
    check_equal("the player's state" "${PLAYER_STATE}" player state)
endif()
if(DEFINED PLAYER_HEALTH)
    check_equal("the player's health" "${PLAYER_HEALTH}" player health)
endif()
if(DEFINED PLAYER_X)
    check_range("the player's x" "${PLAYER_X}" player x)
endif()
if(DEFINED PLAYER_Y)
    check_range("the player's y" "${PLAYER_Y}" player y)
endif()
if(DEFINED CAMERA_X)
    check_range("the camera's x" "${CAMERA_X}" camera x)
endif()
if(DEFINED CAMERA_Y)
    check_range("the camera's y" "${CAMERA_Y}" camera y)
endif()
foreach(pair IN LISTS EXPECT)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 key)
    list(GET parts 1 wanted)
    string(REPLACE "." ";" path "${key}")
    check_equal("${key}" "${wanted}" ${path})
endforeach()
