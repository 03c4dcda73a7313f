# Chapter pack 4: its hub and its levels replayed.
# Level 1 cleared: the memory point put in mid-air off the belt's end is, inside, the stepping
# stone to the exit's shelf; the result page shows the run's time as the first best time.
twofold_app_run(App.Pack4Level1ClearsOffTheBeltsEnd app-run-pack-231
                -DMAP=231 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-231.input
                -DFRAMES=1950 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 1;dlcResult.time=31.53;dlcResult.record=31.53;progress.packs.3.records.0=31.53")
# Level 2 cleared: the belt takes the pale box to the deck's foot, the step up outside; the point
# put in mid-air over the portal's step is the stair inside from the lift's rail to the tower.
twofold_app_run(App.Pack4Level2ClearsUpTheBoxAndThePoint app-run-pack-232
                -DMAP=232 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-232.input
                -DFRAMES=1500 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 2;dlcResult.time=24.07;dlcResult.record=24.07;progress.packs.3.records.1=24.07")
# Level 3 cleared: the point put on the lift's rail is, inside, the step from which the leftward
# belt over the thorns is reached, and a run against the belt leads to the exit's shelf.
twofold_app_run(App.Pack4Level3ClearsAgainstTheBelt app-run-pack-233
                -DMAP=233 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-233.input
                -DFRAMES=1750 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 3;dlcResult.time=28.12;dlcResult.record=28.12;progress.packs.3.records.2=28.12")
# Level 4 cleared: the pale box riding the lift lifts the player to the key's perch; the point
# put in mid-air off the low ledge is, inside, the step up to the exit's shelf.
twofold_app_run(App.Pack4Level4ClearsOnTheBoxRidingTheLift app-run-pack-234
                -DMAP=234 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-234.input
                -DFRAMES=1550 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 4;dlcResult.time=24.25;dlcResult.record=24.25;progress.packs.3.records.3=24.25")
# Level 5 cleared: inside, the box riding the lift and the point put outside off the lift's top
# make, together, the stair to the exit's shelf.
twofold_app_run(App.Pack4Level5ClearsOnTheBoxAndThePointTogether app-run-pack-235
                -DMAP=235 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-235.input
                -DFRAMES=1800 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 5;dlcResult.time=28.75;dlcResult.record=28.75;progress.packs.3.records.4=28.75")
# Level 6 cleared: a double jump over the thorns from one lift's top to the other lift riding
# low, each time round; the point put off the second lift's top is, inside, the way to the shelf.
twofold_app_run(App.Pack4Level6ClearsAcrossTheTwoLifts app-run-pack-236
                -DMAP=236 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-236.input
                -DFRAMES=2050 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 6;dlcResult.time=33.12;dlcResult.record=33.12;progress.packs.3.records.5=33.12")
# The hub: from the birth place through door 1 into level 1, cleared by its own keys; the result
# page shows the run's time as the first best time.
twofold_app_run(App.Pack4HubsFirstDoorLeadsIntoLevel1 app-run-hub-404-level
                -DMAP=404 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-404.input
                -DFRAMES=2096 -DSCENE=3 -DCOMPLETED=ON "-DTRAIL=3:404 4 3:231"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 1;dlcResult.time=31.53;dlcResult.record=31.53")
# Then the result page's close button: the hub again, the player standing at door 1 and the time
# kept as the level's best.
twofold_app_run(App.Pack4ResultPageClosesToTheHubAtDoor1 app-run-hub-404-back
                -DMAP=404 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-404.input
                -DFRAMES=2290 -DSCENE=3 "-DTRAIL=3:404 4 3:231 4 3:404" -DPLAYER_X=40:110
                -DPLAYER_Y=-60:-40
                "-DEXPECT=mapID=404;dlcResult.shown=OFF;progress.packs.3.records.0=31.53")
# Then left into the pack exit: the start scene, with the hub as the map the next game scene
# opens.
twofold_app_run(App.Pack4HubsExitLeavesForTheStartScene app-run-hub-404-exit
                -DMAP=404 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-404.input
                -DFRAMES=2650 -DSCENE=2 -DSCENE_ONLY=ON "-DTRAIL=3:404 4 3:231 4 3:404 4 2"
                -DEXPECT=nextMapID=404)
# Then the offline board and the menu's Start: Start names its own map, so the home opens, not
# the hub the pack exit left for.
twofold_app_run(App.Pack4StartAfterTheHubsExitOpensTheHome app-run-hub-404-start
                -DMAP=404 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-404.input
                -DFRAMES=2950 -DSCENE=3 "-DTRAIL=3:404 4 3:231 4 3:404 4 2 4 3:33"
                -DEXPECT=mapID=33)
# Level 7 cleared: the box the belt carries shields the player from the laser and is the step up
# the wall; the point put off the lift's top is, inside, the stair to the shelf over the wall.
twofold_app_run(App.Pack4Level7ClearsInTheBoxsShadow app-run-pack-237
                -DMAP=237 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-237.input
                -DFRAMES=2450 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 7;dlcResult.time=37.83;dlcResult.record=37.83;progress.packs.3.records.6=37.83")
# Level 8 cleared: the point put on the belt under the roof is, inside, the stop that holds the
# box the belt carries, and the box held there is the step up to the exit's shelf.
twofold_app_run(App.Pack4Level8ClearsOnTheBoxThePointHolds app-run-pack-238
                -DMAP=238 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-238.input
                -DFRAMES=2400 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 8;dlcResult.time=38.02;dlcResult.record=38.02;progress.packs.3.records.7=38.02")
# Level 9 cleared: outside the pale box the belt carries onto the emitter cuts the beam; inside,
# the point put over it cuts the beam short under the bridge, and the player walks over it.
twofold_app_run(App.Pack4Level9ClearsOverThePointThatCutsTheBeam app-run-pack-239
                -DMAP=239 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-239.input
                -DFRAMES=2150 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 9;dlcResult.time=34.00;dlcResult.record=34.00;progress.packs.3.records.8=34.00")
# Level 10 cleared: the point put in mid-air off the belt's end is, inside, what catches the box
# the belt carries off, and the box standing on it is the step up to the exit's shelf.
twofold_app_run(App.Pack4Level10ClearsOnTheBoxThePointCatches app-run-pack-240
                -DMAP=240 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-240.input
                -DFRAMES=2950 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 10;dlcResult.time=46.82;dlcResult.record=46.82;progress.packs.3.records.9=46.82")
