# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
# Level 24 with every tutorial done: the TV switch turns the TV block off with no TV page pausing
# the run; through the space crack to the exit inside, and the world map moves on to 25.
twofold_app_run(App.ClearsLevel24ThroughItsTvBlockFromTheRecordedInput app-run-level-24
                -DMAP=24 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-24.input -DFRAMES=1150
                -DSCENE=5 -DCOMPLETED=ON "-DEXPECT=progress.curLevel=24;world.mapID=25")
