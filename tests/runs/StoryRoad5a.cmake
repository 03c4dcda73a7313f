# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
# Level 26: the box from the ledge covers the first floor gun and the memory point the second,
# so that inside, where their bubbles kill, the player walks back over both to the exit.
twofold_app_run(App.ClearsLevel26OverBothCoveredGuns app-run-level-26
                -DMAP=26
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-26.input -DFRAMES=2150
                -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DSCENE=5 -DCOMPLETED=ON)
