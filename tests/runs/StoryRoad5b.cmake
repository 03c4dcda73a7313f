# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
# Level 29: the memory points put on the vine bridge outside stand in its place inside, where
# the vines withdraw; the no-gravity pit, the vine stairs and the vine before the exit on the
# way.
twofold_app_run(App.ClearsLevel29OverTheVineBridgesMemoryPoints app-run-level-29
                -DMAP=29 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-29.input -DFRAMES=2300
                -DSCENE=5 -DCOMPLETED=ON)
# Level 30: the memory point put on the high ledge's plate holds it down inside, where the TV
# block it drives bridges the chasm; the lever's and the box's TV blocks before it, the swapping
# plate's door after it.
twofold_app_run(App.ClearsLevel30OverTheTvBridgeItsMemoryPointHolds app-run-level-30
                -DMAP=30 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-30.input -DFRAMES=2350
                -DSCENE=5 -DCOMPLETED=ON)
