# Runs the game headless on a level with a recorded input and checks the state it writes at exit.
#   cmake -DAPP=... -DMAP=ID -DINPUT=FILE -DFRAMES=N -DWORK=DIR -DSCENE=N -P CheckAppRun.cmake
# Passes when the run exits cleanly, the level was completed and scene SCENE is active.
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
string(JSON completed GET "${dump}" completed)
string(JSON scene GET "${dump}" scene)
if(NOT completed STREQUAL "ON" OR NOT scene EQUAL SCENE)
    message(FATAL_ERROR "level ${MAP} not cleared (completed ${completed}, scene ${scene}):\n${dump}")
endif()
