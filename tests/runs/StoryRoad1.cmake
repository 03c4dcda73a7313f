# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
# Level 2: the memory point put on the vine bridge over the pit is, inside, the stepping stone
# across it; the run falls into the pit once and R takes it back onto the bridge.
twofold_app_run(App.ClearsLevel2OverItsMemoryPointAfterARewindFromThePit app-run-level-2
                -DMAP=2 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-2.input -DFRAMES=1650
                -DSCENE=5 -DCOMPLETED=ON "-DEXPECT=progress.curLevel=2")
# The same run stopped in the pit after a double jump from its floor, before R: the player is
# inside, alive, and still under the rim, over the pit's columns.
twofold_app_run(App.Level2sPitHoldsThePlayerInside app-run-level-2-pit
                -DMAP=2 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-2.input -DFRAMES=795
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_HEALTH=1 -DPLAYER_X=560:980 -DPLAYER_Y=-280:-100 "-DEXPECT=inside=ON")
# And stopped after R: back in the outside world on the bridge, where the point was put, with
# the point to put again.
twofold_app_run(App.Level2sRewindBringsThePlayerBackToThePoint app-run-level-2-rewind
                -DMAP=2 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-2.input -DFRAMES=845
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_X=812:832 -DPLAYER_Y=50:60
                "-DEXPECT=inside=OFF")
# Level 2 from fresh data: the rewind lesson's vine page opens at play start and pauses the
# level; its close button resumes it, and the level is cleared; the world map moves on to 3.
twofold_app_run(App.ClearsLevel2FreshAfterClosingItsVinePage app-run-level-2-fresh
                -DMAP=2
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-2-fresh.input -DFRAMES=1300
                -DSCENE=5 -DCOMPLETED=ON "-DEXPECT=progress.curLevel=2;world.mapID=3")
# The same stopped before the close, and just after it: the page holds the level paused, the
# close gives play back with the player still at the birth place.
twofold_app_run(App.Level2sVinePagePausesTheFreshLevel app-run-level-2-page
                -DMAP=2
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-2-fresh.input -DFRAMES=150
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePause)
twofold_app_run(App.Level2sVinePageClosesBackIntoPlay app-run-level-2-page-closed
                -DMAP=2
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-2-fresh.input -DFRAMES=178
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_X=-610:-590)
