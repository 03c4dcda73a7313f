# Replays of the town, run by the game binary through support/CheckAppRun.cmake.
# With the tutorials done: the key, the portal on the flower bed and the world flip. Inside, the
# player stands on the bed's base and the town's things (a street piece, the cook) are hidden;
# an object is named with its place in the dump so that a moved one fails rather than passes.
twofold_app_run(App.TownInsideHidesItsThings app-run-town-34
                -DMAP=34 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-hub.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/town-34.input
                -DFRAMES=900 -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_X=1960:2170 -DPLAYER_Y=40:70
                "-DEXPECT=inside=ON;objects.120.name=p_1;objects.120.active=OFF;objects.134.name=store_a_a;objects.134.active=OFF;objects.142.name=flower_bed;objects.142.active=ON;objects.143.name=chip_a_01;objects.143.active=OFF")
