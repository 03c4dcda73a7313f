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
# Tutorial map 42, the rewind in small: the point on the vine bridge is the stepping stone across
# the pit inside; the run falls into the pit once and R takes it back onto the bridge.
twofold_app_run(App.ClearsLevel42OverItsMemoryPointAfterARewindFromThePit app-run-level-42
                -DMAP=42 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-42.input -DFRAMES=1100
                -DSCENE=5 -DCOMPLETED=ON)
# The same run stopped just after R: outside again, on the bridge where the point was put (the
# clear puts it again, which its one point allows only once the rewind has given it back).
twofold_app_run(App.Level42sRewindBringsThePlayerBackToThePoint app-run-level-42-rewind
                -DMAP=42 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-42.input -DFRAMES=585
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_X=164:184 "-DEXPECT=inside=OFF")
# Tutorial map 43: the memory point put outside at the foot of the ledge is, inside, the step up
# to the exit.
twofold_app_run(App.ClearsLevel43FromItsMemoryPointFromTheRecordedInput app-run-level-43
                -DMAP=43
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-43.input -DFRAMES=700
                -DSCENE=5 -DCOMPLETED=ON)
# Without the point the same jumps from the ledge's foot fall back: the player stays inside,
# on the ground under the ledge.
twofold_app_run(App.Level43sLedgeIsTooHighWithoutThePoint app-run-level-43-no-point
                -DMAP=43
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-43-no-point.input -DFRAMES=700
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_Y=-60:-40 "-DEXPECT=inside=ON")
# The main menu's tutorial list plays its second and third entries, maps 42 and 43, from the
# launch: each cleared (42 with its vine page closed and one rewind), the game is back in the
# start scene on the tutorial list.
twofold_app_run(App.ReplaysTutorial42FromTheMenu app-run-menu-tutorial-42
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/menu-tutorial-42.input -DFRAMES=1800
                -DSCENE=2 -DSCENE_ONLY=ON "-DTRAIL=0 2 4 3:42 4 2" -DPAGE=tutorialList)
twofold_app_run(App.ReplaysTutorial43FromTheMenu app-run-menu-tutorial-43
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/menu-tutorial-43.input -DFRAMES=1100
                -DSCENE=2 -DSCENE_ONLY=ON "-DTRAIL=0 2 4 3:43 4 2" -DPAGE=tutorialList)
# The same replay of map 42 stopped before the close: the vine page holds the level paused.
twofold_app_run(App.Tutorial42FromTheMenuOpensTheVinePage app-run-menu-tutorial-42-page
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/menu-tutorial-42.input -DFRAMES=450
                -DSCENE=3 "-DTRAIL=0 2 4 3:42" -DSTATE=GameControllerStatePause)
# Level 5 with every tutorial done: the box pushed onto the floor gun, the bubble up to the ledge
# and the key, then the box off the gun and the two memory points up to the exit inside, with no
# tutorial page or step holding the player; the world map moves on to 6.
twofold_app_run(App.ClearsLevel5OverTheFloorGunAndTwoMemoryPointsFromTheRecordedInput
                app-run-level-5 -DMAP=5
                -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-5.input -DFRAMES=2250
                -DSCENE=5 -DCOMPLETED=ON "-DEXPECT=progress.curLevel=5;world.mapID=6")
# Level 6, the chapter's last, with every tutorial done: no lock holds the flag, so the run stops
# it at its place itself; one press of the lever calls the jet cube down onto the flag, and the
# chapter's end plays its board and video and opens the world map on the next chapter.
twofold_app_run(App.ClearsLevel6OverTheFlagAndItsCubeFromTheRecordedInput app-run-level-6
                -DMAP=6 -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-6.input -DFRAMES=3700
                -DSCENE=5 -DCOMPLETED=ON "-DTRAIL=3:6 4 5"
                "-DEXPECT=progress.curLevel=6;world.mapID=7")
