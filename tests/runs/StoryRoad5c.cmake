# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
# Level 31: the bubble to the perch's lever, the jet cube through the rocks, the flag on the
# plate that darkens the laser, the lift, and two memory points over the pit's guns, which
# inside hold back the deadly bubbles and bridge the pit: cleared with every nut, level 32 open.
twofold_app_run(App.ClearsLevel31OverTheMemoryPointsAboveThePitsGuns app-run-level-31
                -DMAP=31 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-31.input -DFRAMES=2600
                -DSCENE=5 -DCOMPLETED=ON "-DEXPECT=progress.curLevel=31;world.mapID=32")
# Level 32, the last story level: the belt's box, the jet cube's step to the TV switch, the pale
# box and the no-gravity zone outside, then inside the three memory points up the tower and over
# the zone. Its completion plays the chapter's end and the story's ending, which a click on the
# rating board leaves for the start scene.
twofold_app_run(App.ClearsLevel32AndPlaysTheEndingBackToTheStart app-run-level-32
                -DMAP=32 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-32.input -DFRAMES=5600
                -DSCENE=2 -DSCENE_ONLY=ON -DCOMPLETED=ON "-DTRAIL=3:32 4 2")
