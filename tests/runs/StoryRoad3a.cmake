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
