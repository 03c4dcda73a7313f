# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
# Level 18: the pale box darkens the lasers outside only; inside, the memory points put in their
# beams stop them on the way to the exit.
twofold_app_run(App.ClearsLevel18ByStoppingTheLasersWithMemoryPoints app-run-level-18
                -DMAP=18 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-18.input -DFRAMES=1800
                -DSCENE=5 -DCOMPLETED=ON)
