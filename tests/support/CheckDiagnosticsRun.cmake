# Runs the game headless with --diagnostics on map FIRST, then on map SECOND with the same data
# folder, and checks that the second run began a new log: outLog.txt then holds exactly what a
# run of SECOND alone writes into an empty folder, which is not what the first run wrote.
#   cmake -DAPP=... -DFIRST=ID -DSECOND=ID -DFRAMES=N -DWORK=DIR -P CheckDiagnosticsRun.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Runs map `map` with the data folder `data` and reads its log file into `out`.
function(run_logged map data out)
    execute_process(COMMAND "${APP}" --headless --map "${map}" --frames "${FRAMES}" --diagnostics
                            --data-dir "${data}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "map ${map}: the game exited with ${result}:\n${output}")
    endif()
    if(NOT EXISTS "${data}/outLog.txt")
        message(FATAL_ERROR "map ${map}: no outLog.txt in the data folder:\n${output}")
    endif()
    file(READ "${data}/outLog.txt" log)
    if(log STREQUAL "")
        message(FATAL_ERROR "map ${map}: outLog.txt is empty")
    endif()
    set(${out} "${log}" PARENT_SCOPE)
endfunction()

run_logged("${FIRST}" "${WORK}/data" first)
run_logged("${SECOND}" "${WORK}/data" second)
run_logged("${SECOND}" "${WORK}/alone" alone)
if(second STREQUAL first)
    message(FATAL_ERROR "maps ${FIRST} and ${SECOND} log the same lines, so the check shows "
                        "nothing:\n${first}")
endif()
if(NOT second STREQUAL alone)
    message(FATAL_ERROR "after map ${FIRST} and then map ${SECOND}, outLog.txt holds\n${second}\n"
                        "--- but a run of map ${SECOND} alone writes\n${alone}")
endif()
