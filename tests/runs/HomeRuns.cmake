# Replays of the home, run by the game binary through support/CheckAppRun.cmake.
# With the tutorials done: the picture stand opens the gallery, chapter one's board plays its
# video, the gallery closes; out by the door and back in by the house: inside, no gallery, and
# video 0 the last one started.
twofold_app_run(App.HomeGalleryPlaysChapterOnesVideo app-run-home-33
                -DMAP=33 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-hub.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/home-33.input
                -DFRAMES=600 -DSCENE=3 -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_X=-240:-100 -DPLAYER_Y=-170:-150
                "-DEXPECT=home.inside=ON;home.gallery=OFF;home.lastVideo=0;tutorial.type=Null")
# On fresh data the first-home chain, from waking in bed to the eagle: the world map follows,
# with the second jump's step still current (the world map sends the player on to the town).
twofold_app_run(App.HomeChainLeavesForTheWorldMap app-run-home-chain-33
                -DMAP=33 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/home-chain-33.input
                -DFRAMES=1800 -DSCENE=5 -DSCENE_ONLY=ON "-DTRAIL=3:33 4 5"
                "-DEXPECT=tutorial.type=Home_SecondJump;tutorial.finished=OFF")
# The same run carried on: the world map sends the player to the town, whose first story scene
# begins.
twofold_app_run(App.HomeChainGoesOnIntoTheTownsFirstScene app-run-home-chain-34
                -DMAP=33 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/home-chain-33.input
                -DFRAMES=2300 -DSCENE=3 -DSTATE=GameControllerStateStory "-DTRAIL=3:33 4 5 3:34"
                "-DEXPECT=mapID=34;tutorial.type=Stroy_1")
