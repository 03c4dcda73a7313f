# Chapter pack 3: its hub and its levels replayed.
# Level 1: the lever on, the memory point put on the laser's emitter; inside the point stops the
# beam, the lever goes off and the TV block lets the player on to the exit.
twofold_app_run(App.Pack3Level1ClearsPastTheLaserStoppedByTheMemoryPoint app-run-pack-221
                -DMAP=221 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-221.input
                -DFRAMES=1200 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.time=18.02;dlcResult.record=18.02;progress.packs.2.records.0=18.02")
# The hub's door 1 opens level 1; cleared, it shows the pack's result page with its time.
twofold_app_run(App.Pack3HubDoor1LeadsToLevel1AndItsResultPage app-run-hub-403-level
                -DMAP=403 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-403.input
                -DFRAMES=1450 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=mapID=221;skin=0;dlcResult.shown=ON;dlcResult.level=3 - 1;dlcResult.time=18.00;dlcResult.record=18.00")
# The result page's close button: back in the hub at door 1, the best time kept.
twofold_app_run(App.Pack3ResultPageClosesBackToDoor1 app-run-hub-403-back
                -DMAP=403 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-403.input
                -DFRAMES=1510 -DSCENE=3 -DPLAYER_X=200:260 -DPLAYER_Y=40:70
                "-DEXPECT=mapID=403;dlcResult.shown=OFF;progress.packs.2.records.0=18.00")
# Then left along the floor into the pack exit: the start scene.
twofold_app_run(App.Pack3HubExitLeavesForTheStartScene app-run-hub-403-exit
                -DMAP=403 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-403.input
                -DFRAMES=1800 -DSCENE=2 -DSCENE_ONLY=ON "-DTRAIL=3:403 4 3:221 4 3:403 4 2")
# The egg's skin 2 is temporary, but the pack's levels keep it: entering level 1 wearing it.
twofold_app_run(App.Pack3EggSkinStaysWornInLevel1 app-run-hub-403-egg
                -DMAP=403 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-403-egg.input
                -DFRAMES=400 -DSCENE=3 "-DEXPECT=mapID=221;skin=2")
# Level 2: the pale box presses the floor's plate outside, the memory point the hill's plate
# inside; either keeps the hanging laser dark, and the player walks to the exit through its column.
twofold_app_run(App.Pack3Level2ClearsUnderTheBeamKeptDarkByTwoPlates app-run-pack-222
                -DMAP=222 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-222.input
                -DFRAMES=1250 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=3 - 2;dlcResult.time=19.10;dlcResult.record=19.10;progress.packs.2.records.1=19.10")
# Level 3: the box darkens the tunnel's laser through the reversible plate outside and lights it
# inside; the memory point put in the tunnel stops the beam short of the way up to the exit.
twofold_app_run(App.Pack3Level3ClearsPastTheReversiblePlatesBeam app-run-pack-223
                -DMAP=223 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-223.input
                -DFRAMES=1400 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=3 - 3;dlcResult.time=22.45;dlcResult.record=22.45;progress.packs.2.records.2=22.45")
# Level 4: the pale box stops the laser's beam outside, the memory point on the plate darkens it
# inside, and the player walks back past the emitter to the exit.
twofold_app_run(App.Pack3Level4ClearsBackPastTheLaserTheMemoryPointDarkens app-run-pack-224
                -DMAP=224 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-224.input
                -DFRAMES=1580 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=3 - 4;dlcResult.time=23.13;dlcResult.record=23.13;progress.packs.2.records.3=23.13")
# Level 5: the memory point and the pale box share the plate that darkens the hanging laser, one
# in each world; two levers of one id drive the TV bridge and the TV block shutting the exit.
twofold_app_run(App.Pack3Level5ClearsWithThePointAndTheBoxOnOnePlate app-run-pack-225
                -DMAP=225 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-225.input
                -DFRAMES=1920 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=3 - 5;dlcResult.time=30.97;dlcResult.record=30.97;progress.packs.2.records.4=30.97")
# Level 6: the memory point put on the emitter while the reversible plate keeps it dark stops
# the beam inside, where the plate lights it, and is the step up to the exit's ledge.
twofold_app_run(App.Pack3Level6ClearsFromTheMemoryPointOnTheEmitter app-run-pack-226
                -DMAP=226 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-226.input
                -DFRAMES=1220 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=3 - 6;dlcResult.time=19.60;dlcResult.record=19.60;progress.packs.2.records.5=19.60")
# Level 7: the TV block, on while the pale box presses its plate, shields the walkway from the
# laser outside; inside the memory point put beside it is the shield.
twofold_app_run(App.Pack3Level7ClearsBehindTheTVBlockAndThenThePoint app-run-pack-227
                -DMAP=227 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-227.input
                -DFRAMES=1000 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=3 - 7;dlcResult.time=15.87;dlcResult.record=15.87;progress.packs.2.records.6=15.87")
# Level 8: two lasers, one darkened by the pale box's plate, one by the reversible plate under the
# plain box; inside both light, and the two memory points on their emitters are the way across.
twofold_app_run(App.Pack3Level8ClearsOverTheTwoMemoryPointsOnTheEmitters app-run-pack-228
                -DMAP=228 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-228.input
                -DFRAMES=1190 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=2;dlcResult.shown=ON;dlcResult.level=3 - 8;dlcResult.time=19.02;dlcResult.record=19.02;progress.packs.2.records.7=19.02")
# Level 9: two lasers, two boxes in two plates' pits; inside one memory point stops the beam the
# reversible plate lights, the other presses the ledge's plate that darkens the hanging one.
twofold_app_run(App.Pack3Level9ClearsPastTwoLasersHeldByTwoMemoryPoints app-run-pack-229
                -DMAP=229 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-229.input
                -DFRAMES=1540 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=2;dlcResult.shown=ON;dlcResult.level=3 - 9;dlcResult.time=24.82;dlcResult.record=24.82;progress.packs.2.records.8=24.82")
# Level 10: one reversible plate drives both the TV bridge and the gap's laser; inside the memory
# point put on the bridge stops the beam and is the stepping stone across the gap.
twofold_app_run(App.Pack3Level10ClearsOverTheGapOnTheMemoryPoint app-run-pack-230
                -DMAP=230 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-230.input
                -DFRAMES=1330 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=3 - 10;dlcResult.time=21.02;dlcResult.record=21.02;progress.packs.2.records.9=21.02")
