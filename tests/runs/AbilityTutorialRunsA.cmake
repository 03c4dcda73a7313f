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
# Level 6 from a fresh data folder: the jet-cube tutorial's eleven steps in order (the flag to
# its place, the lever, the box into the pit, the flag to the platform, the lever twice, the key
# and its page) and the level cleared over the flag and its cube; the chapter's end plays on.
twofold_app_run(App.TutorialJetCubeClearsLevel6OverTheFlagAndItsCube app-run-tutorial-6
                -DMAP=6
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-6.input -DFRAMES=2300
                -DCOMPLETED=ON -DSTATE=GameControllerStateCG "-DEXPECT=tutorial.index=11")
# Level 6: pushing on against the flag once it is in its place moves nothing, since the
# tutorial's lock holds it: the player stays at the flag's left, one cell short of the pit.
twofold_app_run(App.TutorialJetCubeLockHoldsTheFlagInItsPlace app-run-tutorial-6-lock
                -DMAP=6
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-6-lock.input -DFRAMES=340
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_X=480:560 "-DEXPECT=tutorial.index=2")
