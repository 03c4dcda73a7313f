# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
# Level 26: the box from the ledge covers the first floor gun and the memory point the second,
# so that inside, where their bubbles kill, the player walks back over both to the exit.
twofold_app_run(App.ClearsLevel26OverBothCoveredGuns app-run-level-26
                -DMAP=26
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-26.input -DFRAMES=2150
                -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DSCENE=5 -DCOMPLETED=ON)
# Level 27: the second cube calls a step onto the first flag, and inside the memory points are
# the step to the picture piece and the stop on the belt that holds the flag under the rocks.
twofold_app_run(App.ClearsLevel27OverTheFlagsTheBeltAndTheMemorySteps app-run-level-27
                -DMAP=27
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-27.input -DFRAMES=3100
                -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DSCENE=5 -DCOMPLETED=ON)
# Level 28: inside, the memory point on the rails is the step to the picture piece and the one on
# the laser's emitter stops the beam the turned plate lights there.
twofold_app_run(App.ClearsLevel28OverTheLiftsPastTheStoppedLaser app-run-level-28
                -DMAP=28
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-28.input -DFRAMES=3100
                -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DSCENE=5 -DCOMPLETED=ON)
