# Replays of the story scenes, run by the game binary through support/CheckAppRun.cmake, each from
# the step of the first-home chain that starts them: the town's and the home's from
# Home_SecondJump (the first scene starts as the town's play begins), the first level's from
# Home_Eagle_2. An object is named with its place in the dump, as in TownRuns.cmake.
# Right after the first scene: play is back in the outside world, the street's things are
# hidden, the portal is shown and the player stands at the town's far right.
twofold_app_run(App.StoryTownFirstSceneLeavesTheStreetClearedForThePortal app-run-story-34-scene-1
                -DMAP=34 -DTUTORIAL=Home_SecondJump
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/story-34.input
                -DFRAMES=1510 -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_X=1590:1610
                "-DEXPECT=mapID=34;inside=OFF;tutorial.type=Stroy_1;objects.120.name=p_1;objects.120.active=OFF;objects.144.name=space_cracks_01;objects.144.active=ON")
# The whole visit: the tips, the key, the portal and the second scene, which loads the home
# (stopped at the home's first frames: its own scene follows there).
twofold_app_run(App.StoryTownSecondSceneBreaksTheTownIntoTheHome app-run-story-34
                -DMAP=34 -DTUTORIAL=Home_SecondJump
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/story-34.input
                -DFRAMES=3570 -DSCENE=3 -DCOMPLETED=OFF "-DTRAIL=3:34 4 3:33"
                "-DEXPECT=mapID=33")
# The same run inside the house during the third scene: out of bed, before the door.
twofold_app_run(App.StoryWakingAtHomeHoldsThePlayerInTheHouse app-run-story-34-home-inside
                -DMAP=34 -DTUTORIAL=Home_SecondJump
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/story-34.input
                -DFRAMES=4100 -DSCENE=3 -DSTATE=GameControllerStateStory
                -DPLAYER_Y=-170:-150
                "-DEXPECT=mapID=33;home.inside=ON;tutorial.type=Stroy_3;tutorial.dialog=I feel different somehow. Let me go outside and see.")
# The whole run: out by the door, the scene's walk to the find-yourself spot, its two tips and
# the eagle: the world map, with the step that sends the player to the first level current.
twofold_app_run(App.StoryChainFromTheTownToTheWorldMap app-run-story-34-world
                -DMAP=34 -DTUTORIAL=Home_SecondJump
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/story-34.input
                -DFRAMES=5400 -DSCENE=5 -DSCENE_ONLY=ON "-DTRAIL=3:34 4 3:33 4 5"
                "-DEXPECT=tutorial.type=Home_Eagle_2;tutorial.finished=OFF")
# Level 1 from the eagle's flight: the fourth scene and the door step, the fifth scene up to its
# tip, answered: the memory step is current, the player held at the star's column.
twofold_app_run(App.StoryFirstLevelSceneFiveHandsOverToTheMemoryStep app-run-story-1-scene-5
                -DMAP=1 -DTUTORIAL=Home_Eagle_2
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/story-1.input
                -DFRAMES=2300 -DSCENE=3 -DSTATE=GameControllerStatePlaying
                -DPLAYER_X=704:724 "-DEXPECT=inside=OFF;tutorial.type=PutMemory")
# The same run on through both memory points, the portal and the sixth scene: the piece's step,
# inside.
twofold_app_run(App.StoryFirstLevelScenesFourToSixLeadToThePiece app-run-story-1-scene-6
                -DMAP=1 -DTUTORIAL=Home_Eagle_2
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/story-1.input
                -DFRAMES=4750 -DSCENE=3 -DSTATE=GameControllerStatePlaying
                "-DEXPECT=inside=ON;tutorial.type=GetPiece")
# The whole run: the piece, the seventh scene, the exit and the end text: the level is cleared,
# the tutorials are finished and the world map follows, which two seconds later enters level 2
# on its own (the scene before a story level shows).
twofold_app_run(App.StoryFirstLevelChainFinishesTheTutorials app-run-story-1
                -DMAP=1 -DTUTORIAL=Home_Eagle_2
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/story-1.input
                -DFRAMES=9200 -DSCENE=1 -DCOMPLETED=ON "-DTRAIL=3:1 4 5 1"
                "-DEXPECT=tutorial.finished=ON;tutorial.type=Null;progress.isFinishAllTutorial=ON")
