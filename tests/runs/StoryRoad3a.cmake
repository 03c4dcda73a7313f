# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
# Level 15: the lift and the belt lead high over a gap no jump spans; a memory point put in
# mid-air over it is the stepping stone inside, a second one the step up to the exit.
twofold_app_run(App.ClearsLevel15OverAMidAirMemoryPointFromTheRecordedInput app-run-level-15
                -DMAP=15 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-15.input -DFRAMES=3200
                -DSCENE=5 -DCOMPLETED=ON)
# The same run stopped inside on the first point: it bears the player in mid-air over the gap,
# two rows above the belt.
twofold_app_run(App.Level15sMidAirPointBearsThePlayerInside app-run-level-15-point
                -DMAP=15 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-15.input -DFRAMES=2590
                -DSCENE=3 -DSTATE=GameControllerStatePlaying -DPLAYER_X=1150:1230
                -DPLAYER_Y=810:830 "-DEXPECT=inside=ON")
# Level 17: memory points put on the landings of a stair of inside rocks; the flag's jet cube
# breaks the stair with the wall around the piece, and the points lead up to the exit.
twofold_app_run(App.ClearsLevel17OverThePointsOfACrumbledStairFromTheRecordedInput
                app-run-level-17
                -DMAP=17 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-17.input -DFRAMES=2850
                -DSCENE=5 -DCOMPLETED=ON)
# The same run stopped inside with the piece taken, back up on the first point: the stair's
# first rock under it is gone, the point bears the player a row above the floor.
twofold_app_run(App.Level17sFirstPointStandsWhereTheStairCrumbled app-run-level-17-point
                -DMAP=17 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-17.input -DFRAMES=2170
                -DSCENE=3 -DSTATE=GameControllerStatePlaying -DPLAYER_X=700:760
                -DPLAYER_Y=50:62
                "-DEXPECT=inside=ON;objects.100.name=clod_b;objects.100.active=OFF")
