# Runs the game headless on a level with a recorded input and checks the state it writes at exit.
#   cmake -DAPP=... -DMAP=ID -DINPUT=FILE -DFRAMES=N -DWORK=DIR -DSCENE=N -P CheckAppRun.cmake
# Passes when the run exits cleanly, the level was completed and scene SCENE is active.
# Optional checks of the dump, each only when given:
#   -DCOMPLETED=OFF       the level was not completed (default ON)
#   -DSTATE=NAME          the level flow's state
#   -DPLAYER_STATE=NAME   the player's state
#   -DPLAYER_HEALTH=N     the player's health
#   -DPLAYER_X=LO:HI      the player's canvas x lies in [LO, HI] px (likewise PLAYER_Y)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
    COMMAND "${APP}" --headless --map "${MAP}" --input "${INPUT}" --frames "${FRAMES}"
            --data-dir "${WORK}/data" --dump "${WORK}/dump.json"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the game exited with ${result}:\n${output}")
endif()
file(READ "${WORK}/dump.json" dump)
if(NOT DEFINED COMPLETED)
    set(COMPLETED ON)
endif()
string(JSON completed GET "${dump}" completed)
string(JSON scene GET "${dump}" scene)
if(NOT completed STREQUAL COMPLETED OR NOT scene EQUAL SCENE)
    message(FATAL_ERROR "level ${MAP}: completed ${completed} (expected ${COMPLETED}), "
                        "scene ${scene} (expected ${SCENE}):\n${dump}")
endif()

# Fails unless the dump's value at the JSON path equals `expected`.
function(check_equal what expected)
    string(JSON value ERROR_VARIABLE error GET "${dump}" ${ARGN})
    if(error OR NOT value STREQUAL expected)
        message(FATAL_ERROR "level ${MAP}: ${what} is ${value} (expected ${expected}):\n${dump}")
    endif()
endfunction()

# Fails unless the dump's number at the JSON path lies in the range "LO:HI".
function(check_range what range)
    string(REPLACE ":" ";" bounds "${range}")
    list(GET bounds 0 lo)
    list(GET bounds 1 hi)
    string(JSON value ERROR_VARIABLE error GET "${dump}" ${ARGN})
    if(error OR NOT value MATCHES "^-?[0-9]" OR value LESS lo OR value GREATER hi)
        message(FATAL_ERROR "level ${MAP}: ${what} is ${value} (expected ${lo} to ${hi}):\n${dump}")
    endif()
endfunction()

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
