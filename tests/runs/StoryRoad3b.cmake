# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
# Level 18: the pale box darkens the lasers outside only; inside, the memory points put in their
# beams stop them on the way to the exit.
twofold_app_run(App.ClearsLevel18ByStoppingTheLasersWithMemoryPoints app-run-level-18
                -DMAP=18 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-18.input -DFRAMES=1800
                -DSCENE=5 -DCOMPLETED=ON)
# Level 19, the chapter's last: memory points cap the bubble gun and make the step up from the lift
# inside, where the lever's jet cube breaks the rocks; after the chapter board and its video
# the run ends on the world map at the next level.
twofold_app_run(App.ClearsLevel19AndPlaysTheChapterEndToTheWorldMap app-run-level-19
                -DMAP=19 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-19.input -DFRAMES=3800
                -DSCENE=5 -DCOMPLETED=ON "-DTRAIL=3:19 4 5" "-DEXPECT=world.mapID=20")
# Level 16 with every tutorial done: no page and no step holds the player; the lever's jet cube
# breaks the inside rocks, and the board is left for the world map.
twofold_app_run(App.ClearsLevel16ThroughTheInsideRocksFromTheRecordedInput app-run-level-16
                -DMAP=16 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-16.input -DFRAMES=1230
                -DSCENE=5 -DCOMPLETED=ON "-DEXPECT=progress.curLevel=16;world.mapID=17")
