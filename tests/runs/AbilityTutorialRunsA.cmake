# Replays of the tutorial levels, run by the game binary through support/CheckAppRun.cmake.

# Level 5 from a fresh data folder: the bubble tutorial's six steps in order (the box on the floor
# gun, the collectible over the ledge, the key, the portal there and back) and the level cleared
# over the two memory points, its last step still showing.
twofold_app_run(App.TutorialBubbleClearsLevel5OverItsMemoryPoints app-run-tutorial-5
                -DMAP=5
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-5.input -DFRAMES=2620
                -DSCENE=5 -DCOMPLETED=ON "-DEXPECT=tutorial.index=6")
# Level 11 from a fresh data folder: the lever's cell, the jet cube breaking the rocks and the
# rock page closed, then the level cleared over a memory point, at the tutorial's last step.
twofold_app_run(App.TutorialRocksOutsideClearsLevel11 app-run-tutorial-11
                -DMAP=11
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-11.input -DFRAMES=1600
                -DSCENE=5 -DCOMPLETED=ON "-DEXPECT=tutorial.index=3")
