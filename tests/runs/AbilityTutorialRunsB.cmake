# Replays of the tutorial levels, run by the game binary through support/CheckAppRun.cmake.
# Level 24: the TV switch on the slab turns the TV block that closes the way off; the TV page is
# closed and the level cleared at the tutorial's last step.
twofold_app_run(App.TutorialTvClearsLevel24ThroughItsTvBlock app-run-tutorial-24
                -DMAP=24
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-24.input -DFRAMES=1150
                -DCOMPLETED=ON "-DEXPECT=tutorial.index=3")
# Level 16: the inside rocks' page is closed a second into play; the flag's jet cube breaks the
# wall of inside rocks once the player works the lever in the inside world.
twofold_app_run(App.TutorialInsideRocksClearsLevel16InTheInsideWorld app-run-tutorial-16
                -DMAP=16
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-16.input -DFRAMES=1060
                -DCOMPLETED=ON "-DEXPECT=tutorial.index=2")
# Level 22: the flag and the box under and over the zone, the jet cube settling in it, the
# zone's page closed, the piece, and the cube sinking onto the player in the zone; the walk back
# left ends the tutorial before the exit.
twofold_app_run(App.TutorialNoGravityClearsLevel22ThroughItsZone app-run-tutorial-22
                -DMAP=22
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-22.input -DFRAMES=2900
                -DCOMPLETED=ON "-DEXPECT=tutorial.index=12")
# The same run stopped after the lever's second turn: the settled cube gave the input back, so
# the player at the lever could work it again and the tutorial went on to the climb.
twofold_app_run(App.TutorialNoGravityLevel22sSettledCubeGivesTheInputBack app-run-tutorial-22-input
                -DMAP=22
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-22.input -DFRAMES=1170
                -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateSwitch -DPLAYER_X=1440:1500 "-DEXPECT=tutorial.index=6")
