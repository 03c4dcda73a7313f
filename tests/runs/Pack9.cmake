# Chapter pack 9: its hub and its levels replayed.

# Pack 9, level 1: the pale box lifts the player onto the column; the memory point put on its
# higher half is, inside, the stair up to the exit's shelf; the result page reads 9 - 1 with the
# run's time as the first record, which the pack's records keep.
twofold_app_run(App.Pack9Level1ClimbsTheColumnsPointToTheShelf app-run-pack-281
                -DMAP=281 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-281.input -DFRAMES=830
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=9 - 1;dlcResult.time=13.07;dlcResult.record=13.07;progress.packs.8.records.0=13.07")
# Hub 409: from the birth place up to door 1, whose level is cleared: its result page.
twofold_app_run(App.Pack9HubDoor1OpensLevel1AndItsResult app-run-hub-409-result
                -DMAP=409 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-409.input -DFRAMES=1130
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DTRAIL=3:409 4 3:281" "-DEXPECT=dlcResult.shown=ON;dlcResult.level=9 - 1;dlcResult.time=13.05")
# Then the result page's close button: the hub again, the player standing at door 1 on its slab.
twofold_app_run(App.Pack9HubTakesThePlayerBackToDoor1 app-run-hub-409-back
                -DMAP=409 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-409.input -DFRAMES=1370
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_X=536:556 -DPLAYER_Y=271:273
                "-DEXPECT=mapID=409;dlcResult.shown=OFF;progress.packs.8.records.0=13.05")
# Then the run left into the pack exit: the start scene.
twofold_app_run(App.Pack9HubLeavesThroughThePackExitAfterLevel1 app-run-hub-409-leave
                -DMAP=409 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-409.input -DFRAMES=1750
                -DSCENE=2 -DSCENE_ONLY=ON "-DTRAIL=3:409 4 3:281 4 3:409 4 2")

# Levels 282-286.
# Pack 9, level 2: the pale box on the emitter lets the player up the stairs outside; the memory
# point put on the plate holds the beam dark inside and is the last step to the exit's ground.
twofold_app_run(App.Pack9Level2HoldsThePlateWithThePoint app-run-pack-282
                -DMAP=282 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-282.input -DFRAMES=1450
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=9 - 2;dlcResult.time=22.35;dlcResult.record=22.35;progress.packs.8.records.1=22.35")
# Pack 9, level 3: one lever works the laser on the pillar and the tunnel's TV door, never both
# open; the memory point put on the emitter with the beam dark stops it inside, the door off.
twofold_app_run(App.Pack9Level3StopsThePillarsBeamWithThePoint app-run-pack-283
                -DMAP=283 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-283.input -DFRAMES=1500
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=9 - 3;dlcResult.time=24.25;dlcResult.record=24.25;progress.packs.8.records.2=24.25")
# Pack 9, level 4: the bridge of vines carries the player over the thorns outside; the memory
# point put on its middle is, inside, the stepping stone up to the far ground.
twofold_app_run(App.Pack9Level4LeavesThePointOnTheVineBridge app-run-pack-284
                -DMAP=284 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-284.input -DFRAMES=1150
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=9 - 4;dlcResult.time=17.20;dlcResult.record=17.20;progress.packs.8.records.3=17.20")
# Pack 9, level 5: the pale box lifts the player onto the ledge outside; the memory point put on
# its plate holds the TV bridge on inside, where the box is gone, all the way to the exit.
twofold_app_run(App.Pack9Level5HoldsTheTvBridgeWithThePoint app-run-pack-285
                -DMAP=285 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-285.input -DFRAMES=860
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=9 - 5;dlcResult.time=13.03;dlcResult.record=13.03;progress.packs.8.records.4=13.03")
# Pack 9, level 6: the pale box up to the ledge of the lever and the portal; the memory point put
# on the pillar's emitter with the beam dark stops it inside, the lever off, the TV door open.
twofold_app_run(App.Pack9Level6FlipsOnTheLedgeWithTheBeamStopped app-run-pack-286
                -DMAP=286 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-286.input -DFRAMES=1200
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=9 - 6;dlcResult.time=18.70;dlcResult.record=18.70;progress.packs.8.records.5=18.70")

# Levels 287-290.
# Pack 9, level 7: the pale box darkens the first beam outside, the memory point on the second
# plate darkens the second beam inside; the result page reads 9 - 7 with the run's time.
twofold_app_run(App.Pack9Level7DarkensEachBeamInItsOwnWorld app-run-pack-287
                -DMAP=287 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-287.input -DFRAMES=1100
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=9 - 7;dlcResult.time=16.33;dlcResult.record=16.33;progress.packs.8.records.6=16.33")
# Pack 9, level 8: up the vines outside to put the memory point, up the inside world's blocks
# inside, and from the point onto the exit's shelf; the result page reads 9 - 8.
twofold_app_run(App.Pack9Level8JoinsTheTwoHalfStairsWithThePoint app-run-pack-288
                -DMAP=288 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-288.input -DFRAMES=2050
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=9 - 8;dlcResult.time=33.07;dlcResult.record=33.07;progress.packs.8.records.7=33.07")
# Pack 9, level 9: the plain box holds the plate down in both worlds and is the first step of the
# stair that the memory point and the inside world's wall make; the result page reads 9 - 9.
twofold_app_run(App.Pack9Level9TheBoxHoldsThePlateAndStartsTheStair app-run-pack-289
                -DMAP=289 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-289.input -DFRAMES=1450
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=9 - 9;dlcResult.time=23.15;dlcResult.record=23.15;progress.packs.8.records.8=23.15")
# Pack 9, level 10: the plain box brought back through the inside world's wall where it is not,
# onto the beam's plate; inside, box and point are the stair over the wall; the result page
# reads 9 - 10.
twofold_app_run(App.Pack9Level10BringsTheBoxThroughTheWallsPlace app-run-pack-290
                -DMAP=290 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-290.input -DFRAMES=1300
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=9 - 10;dlcResult.time=20.57;dlcResult.record=20.57;progress.packs.8.records.9=20.57")
