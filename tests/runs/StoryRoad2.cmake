# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
set(road2_progress -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json)
# Level 7: the box carried through the laser's beam is the step onto the wall; two memory points
# put in mid-air are the steps up to the exit's shelf in the inside world.
twofold_app_run(App.ClearsLevel7ThroughTheLaserOverTwoMemoryPointsFromTheRecordedInput
                app-run-level-7 -DMAP=7 ${road2_progress}
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-7.input -DFRAMES=1800
                -DSCENE=5 -DCOMPLETED=ON "-DEXPECT=progress.curLevel=7")
# Level 12, the chapter's last: the box on the pool's floor is the step out of the water, the
# jet cube breaks the rocks and, called again, is the step to the memory point before the exit;
# the chapter's end plays its board and video and opens the world map on the next chapter.
twofold_app_run(App.ClearsLevel12OverThePoolTheRocksAndTheJetCubeFromTheRecordedInput
                app-run-level-12 -DMAP=12 ${road2_progress}
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-12.input -DFRAMES=3000
                -DSCENE=5 -DCOMPLETED=ON "-DTRAIL=3:12 4 5"
                "-DEXPECT=progress.curLevel=12;world.mapID=13")
# Level 11 with every tutorial done: the lever's jet cube breaks the column of rocks with no
# tutorial step holding the player; a memory point and the portal lead to the exit inside.
twofold_app_run(App.ClearsLevel11ThroughTheRocksFromTheRecordedInput app-run-level-11
                -DMAP=11 ${road2_progress}
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-11.input -DFRAMES=1600
                -DSCENE=5 -DCOMPLETED=ON "-DEXPECT=progress.curLevel=11")
