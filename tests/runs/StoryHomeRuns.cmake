# Replays of the home's waking scene, run by the game binary through support/CheckAppRun.cmake.
# On fresh data, entered at the home's first playing state: tip 21 answered, out of bed with
# dialog 22, still inside the house and the scene.
twofold_app_run(App.StoryWakingAtHomeStaysInTheHouseWithItsDialog app-run-story-33-inside
                -DMAP=33 -DTUTORIAL=Stroy_3
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/story-33.input
                -DFRAMES=600 -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStateStory
                -DPLAYER_X=-40:0 -DPLAYER_Y=-170:-150
                "-DEXPECT=mapID=33;home.inside=ON;tutorial.type=Stroy_3;tutorial.dialog=I feel different somehow. Let me go outside and see.")
