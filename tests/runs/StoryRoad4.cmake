# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
# Level 20: a jump off the tower floats the player in the zone's top row, out of its mouth for
# the first memory point; the second by the shelf; inside the points are the steps to the exit.
twofold_app_run(App.ClearsLevel20OverItsZoneAndTwoMemoryPointsFromTheRecordedInput
                app-run-level-20
                -DMAP=20 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-20.input -DFRAMES=2150
                -DSCENE=5 -DCOMPLETED=ON -DREPEATABLE=ON)
# Level 21: the lever's TV blocks are a staircase while the gate is closed; the memory points put
# from the staircase are the steps to the exit inside, where the blocks cannot help.
twofold_app_run(App.ClearsLevel21OverItsTvStaircaseAndTwoMemoryPointsFromTheRecordedInput
                app-run-level-21
                -DMAP=21 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-21.input -DFRAMES=3030
                -DSCENE=5 -DCOMPLETED=ON -DREPEATABLE=ON)
# Level 25, the chapter's video map: the lever's dark laser and open TV block never come
# together; the memory point put on the emitter stops the beam inside. Its completion plays the
# chapter's end, which leaves for the world map with the next chapter's first level open.
twofold_app_run(App.ClearsLevel25WithAMemoryPointOnTheLaserAndEndsTheChapterFromTheRecordedInput
                app-run-level-25
                -DMAP=25 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-25.input -DFRAMES=3100
                -DSCENE=5 -DCOMPLETED=ON "-DTRAIL=3:25 4 5"
                "-DEXPECT=progress.curLevel=25;world.mapID=26")
# Level 22 from the story road, its tutorial done: the flag, the box and the jet cube in the
# zone, the piece on the shelf and the exit inside.
twofold_app_run(App.ClearsLevel22ThroughItsZoneWithTheTutorialDoneFromTheRecordedInput
                app-run-level-22
                -DMAP=22 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-22.input -DFRAMES=3050
                -DSCENE=5 -DCOMPLETED=ON)
# Level 24 from the story road, its tutorial done: the TV switch turns the block off, and the way
# leads through it to the space crack and the exit.
twofold_app_run(App.ClearsLevel24ThroughItsTvBlockWithTheTutorialDoneFromTheRecordedInput
                app-run-level-24
                -DMAP=24 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-24.input -DFRAMES=1030
                -DSCENE=5 -DCOMPLETED=ON)
