# Chapter pack 7: its hub and its levels replayed.
# Level 1: the first point from the high ground, the first portal, the climb inside onto the
# first wall and the second portal between the walls, out for the second point and in again up
# to the exit: the result page shows "7 - 1", the time and, the first time, the same record.
twofold_app_run(App.Pack7Level1ClearsOverTwoWallsThroughTwoPortals app-run-pack-261
                -DMAP=261 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-261.input
                -DFRAMES=1700 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 1;dlcResult.time=26.30;dlcResult.record=26.30;progress.packs.6.records.0=26.30")
# Pack 7's hub, from its birth place into the first door: the door leads to level 261, the
# pack's level 1 (the door the hub's table gives index 0, which reads "7-1"), and cleared there
# the result page reads "7 - 1" with the run's time.
twofold_app_run(App.Pack7HubsFirstDoorOpensLevel1 app-run-hub-407-level
                -DMAP=407 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-407.input
                -DFRAMES=1900 -DSCENE=3 -DCOMPLETED=ON "-DTRAIL=3:407 4 3:261"
                "-DEXPECT=mapID=261;dlcResult.shown=ON;dlcResult.level=7 - 1;dlcResult.time=26.30;dlcResult.record=26.30")
# Then the result page's close button: back in the hub, at the first door, the best time kept.
twofold_app_run(App.Pack7ResultClosesToTheHubsFirstDoor app-run-hub-407-back
                -DMAP=407 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-407.input
                -DFRAMES=2030 -DSCENE=3 "-DTRAIL=3:407 4 3:261 4 3:407"
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_X=300:350 -DPLAYER_Y=50:60
                "-DEXPECT=mapID=407;inside=OFF;dlcResult.shown=OFF;progress.packs.6.records.0=26.30")
# And from that door left into the pack exit: the start scene.
twofold_app_run(App.Pack7HubsExitLeavesForTheStartScene app-run-hub-407-exit
                -DMAP=407 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-407.input
                -DFRAMES=2400 -DSCENE=2 -DSCENE_ONLY=ON "-DTRAIL=3:407 4 3:261 4 3:407 4 2")
# Level 2: the low point first, inside up the block and out again through the second portal for
# the two high points on the ledge, then inside up to the picture piece and over to the exit:
# the result page shows "7 - 2", the time and the same record.
twofold_app_run(App.Pack7Level2ClearsByTheLowPointFirstThenTheHighOnes app-run-pack-262
                -DMAP=262 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-262.input
                -DFRAMES=2700 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 2;dlcResult.time=43.55;dlcResult.record=43.55;progress.packs.6.records.1=43.55")
# Level 3: the point at the pillar's foot before the pale box is pushed there, the two on the
# pillar from the box, then inside behind their shelter from the lasers up to the exit: the
# result page shows "7 - 3", the time and the same record.
twofold_app_run(App.Pack7Level3ClearsBehindTwoStackedPointsThatStopTheLasers app-run-pack-263
                -DMAP=263 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-263.input
                -DFRAMES=2500 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 3;dlcResult.time=39.72;dlcResult.record=39.72;progress.packs.6.records.2=39.72")
# Level 4: the low point on the block, inside up to the second portal, outside for the two high
# points either side of the ledge's thorn, then inside over them to the picture piece and the
# exit: the result page shows "7 - 4", the time and the same record.
twofold_app_run(App.Pack7Level4ClearsOverTwoPointsHungEitherSideOfAThorn app-run-pack-264
                -DMAP=264 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-264.input
                -DFRAMES=2330 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 4;dlcResult.time=37.12;dlcResult.record=37.12;progress.packs.6.records.3=37.12")
# Level 5: the pale box pushed into the tunnel's thorn pit, the point put standing on it and the
# one at the tunnel's mouth, then inside up onto the roof for the picture piece and over the
# point in the pit to the exit: the result page shows "7 - 5", the time and the same record.
twofold_app_run(App.Pack7Level5ClearsOverThePointThatTakesThePaleBoxsPlace app-run-pack-265
                -DMAP=265 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-265.input
                -DFRAMES=2320 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 5;dlcResult.time=36.97;dlcResult.record=36.97;progress.packs.6.records.4=36.97")
# Level 6: the point beside the pale box in the laser's beam, which takes over from the box
# inside, the low step to the second portal, and out there the high point from the high ledge's
# edge: the result page shows "7 - 6", the time and the same record.
twofold_app_run(App.Pack7Level6ClearsPastTheLaserThePointStopsInsteadOfThePaleBox app-run-pack-266
                -DMAP=266 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-266.input
                -DFRAMES=2480 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 6;dlcResult.time=39.33;dlcResult.record=39.33;progress.packs.6.records.5=39.33")
# Level 7: the point over the high ground's end, the low and the high one further right, all
# put outside; inside the first the step to the picture piece, the other two the stairs to the
# exit: the result page shows "7 - 7", the time and the same record.
twofold_app_run(App.Pack7Level7ClearsUpTwoClimbsOfHungPoints app-run-pack-267
                -DMAP=267 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-267.input
                -DFRAMES=1900 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 7;dlcResult.time=30.63;dlcResult.record=30.63;progress.packs.6.records.6=30.63")
# Level 8: the pale box the step up the wall outside, the point put in the basin behind it the
# step inside up to the exit's ledge over the portal: the result page shows "7 - 8", the time
# and the same record.
twofold_app_run(App.Pack7Level8ClearsByThePointThatStandsInForThePaleBox app-run-pack-268
                -DMAP=268 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-268.input
                -DFRAMES=1150 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 8;dlcResult.time=17.55;dlcResult.record=17.55;progress.packs.6.records.7=17.55")
# Level 9: the point put past the portal and the picture piece under the ledge taken outside,
# then inside back over the thorn pit onto the point and up to the exit: the result page shows
# "7 - 9", the time and the same record.
twofold_app_run(App.Pack7Level9ClearsUpThePointPutPastThePortal app-run-pack-269
                -DMAP=269 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-269.input
                -DFRAMES=1100 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 9;dlcResult.time=17.15;dlcResult.record=17.15;progress.packs.6.records.8=17.15")
# Level 10: two points put in leaps off the high ground's end and one from the basin's floor,
# then inside up the low one to the picture piece and up the two others to the exit: the result
# page shows "7 - 10", the time and the same record.
twofold_app_run(App.Pack7Level10ClearsUpPointsPutInLeapsOffTheHighGround app-run-pack-270
                -DMAP=270 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-270.input
                -DFRAMES=1600 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 10;dlcResult.time=25.55;dlcResult.record=25.55;progress.packs.6.records.9=25.55")
