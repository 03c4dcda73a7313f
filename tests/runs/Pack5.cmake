# Chapter pack 5: its hub and its levels replayed.

# Level 1 cleared: the two memory points put on the plate and a double jump above it hold the
# TV bridge on inside and are the step up to it; the result page shows the time as the record.
twofold_app_run(App.Pack5Level1ClearsOverThePlatesTVBridge app-run-pack-241
                -DMAP=241 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-241.input
                -DFRAMES=1700 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=2;dlcResult.shown=ON;dlcResult.level=5 - 1;dlcResult.time=24.75;dlcResult.record=24.75;progress.packs.4.records.0=24.75")
# The hub: from the birth place through door 1 into level 1, cleared there; the result page.
twofold_app_run(App.Pack5HubsDoor1LeadsIntoLevel1 app-run-hub-405-level
                -DMAP=405 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-405.input
                -DFRAMES=1700 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DTRAIL=3:405 4 3:241"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.time=24.77;dlcResult.record=24.77;progress.packs.4.records.0=24.77")
# Then the result page's close button: back in the hub, standing at door 1.
twofold_app_run(App.Pack5HubTakesThePlayerBackToDoor1 app-run-hub-405-back
                -DMAP=405 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-405.input
                -DFRAMES=1810 -DSCENE=3 -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_X=-215:-195 -DPLAYER_Y=-53:-51
                "-DTRAIL=3:405 4 3:241 4 3:405"
                "-DEXPECT=mapID=405;dlcResult.shown=OFF;progress.packs.4.records.0=24.77")
# Then left into the pack exit: the hub is left for the start scene, and the hub stays the map
# the next game scene opens.
twofold_app_run(App.Pack5HubsExitLeavesForTheStartScene app-run-hub-405-exit
                -DMAP=405 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-405.input
                -DFRAMES=2150 -DSCENE=2 -DSCENE_ONLY=ON "-DTRAIL=3:405 4 3:241 4 3:405 4 2"
                "-DEXPECT=progress.packs.4.records.0=24.77;nextMapID=405")
# Level 2 cleared: the memory point put on the TV block before its own switch turns it off over
# the key's pocket is, inside, the step up to the exit's high ground.
twofold_app_run(App.Pack5Level2ClearsFromThePointOnTheSwitchedOffBlock app-run-pack-242
                -DMAP=242 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-242.input
                -DFRAMES=1506 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=5 - 2;dlcResult.time=22.42;dlcResult.record=22.42;progress.packs.4.records.1=22.42")
# Level 3 cleared: the lever, up on the pale box's ledge, is on before the flip, so inside the
# flag's jet cube and the memory point above it are the two steps up to the exit.
twofold_app_run(App.Pack5Level3ClearsOverTheFlagsCubeAndThePoint app-run-pack-243
                -DMAP=243 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-243.input
                -DFRAMES=1750 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;actors.BOOM=1;dlcResult.shown=ON;dlcResult.level=5 - 3;dlcResult.time=26.42;dlcResult.record=26.42;progress.packs.4.records.2=26.42")
# Level 4 cleared: the key is taken while the TV switch is off, the switch turned on inside and
# the memory point on the plate holds the high block on: both blocks bridge the thorn pit.
twofold_app_run(App.Pack5Level4ClearsOverBothBridgeBlocks app-run-pack-244
                -DMAP=244 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-244.input
                -DFRAMES=1450 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                -DPLAYER_HEALTH=1
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=5 - 4;dlcResult.time=20.73;dlcResult.record=20.73;progress.packs.4.records.3=20.73")
# Level 5 cleared: the lever, worked in the outside world only, is off for the key under the TV
# block and on again before the flip; inside, the block and the memory point lead up.
twofold_app_run(App.Pack5Level5ClearsWithTheLeverBackOnBeforeTheFlip app-run-pack-245
                -DMAP=245 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-245.input
                -DFRAMES=1900 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=5 - 5;dlcResult.time=29.05;dlcResult.record=29.05;progress.packs.4.records.4=29.05")
# Level 6 cleared: the lever's TV block is the step to the key; inside, the plate that swaps
# there would keep the gate closed, but the memory point on it holds it down and the gate open.
twofold_app_run(App.Pack5Level6ClearsThroughTheGateThePointHoldsOpen app-run-pack-246
                -DMAP=246 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-246.input
                -DFRAMES=1450 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=5 - 6;dlcResult.time=20.92;dlcResult.record=20.92;progress.packs.4.records.5=20.92")
# Level 6 without the memory point: inside, the empty plate keeps the gate closed, and the
# player running right stands against it, alive, the level not completed.
twofold_app_run(App.Pack5Level6sGateStaysClosedInsideWithoutThePoint app-run-gate-246
                -DMAP=246 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/gate-246.input
                -DFRAMES=1300 -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_HEALTH=1 -DPLAYER_X=1790:1830 -DPLAYER_Y=-153:-151 "-DEXPECT=inside=ON")
# Level 7 cleared: with the TV switch on first, the flag's jet cube comes to rest on the TV block
# over the flag, the step up to the key; inside, the memory point put on the other block leads
# up to the exit.
twofold_app_run(App.Pack5Level7ClearsFromTheCubeOnTheTVBlock app-run-pack-247
                -DMAP=247 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-247.input
                -DFRAMES=2000 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=5 - 7;dlcResult.time=30.75;dlcResult.record=30.75;progress.packs.4.records.6=30.75")
# Level 7 with the lever first: the cube falls through the switched-off block onto the flag.
twofold_app_run(App.Pack5Level7sCubeFallsToTheFlagPastTheOffBlock app-run-cube-247
                -DMAP=247 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/cube-247.input
                -DFRAMES=560 -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DOBJECT_AT=jet_cube_01:-258:-54 "-DEXPECT=actors.BOOM=1")
# Level 8 cleared in three flips: the lever that only the memory point leads up to is worked
# inside, the picture piece that only the pale box leads up to is taken outside, both over the
# TV bridge, and the exit is gone through inside.
twofold_app_run(App.Pack5Level8ClearsThereAndBackOverTheBridge app-run-pack-248
                -DMAP=248 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-248.input
                -DFRAMES=2900 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                -DPLAYER_HEALTH=1
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=5 - 8;dlcResult.time=45.53;dlcResult.record=45.53;progress.packs.4.records.7=45.53")
# Level 9 cleared: the key out of the pocket while the TV block is off, the block on before the
# lever so that the flag's jet cube rests on it; inside, block, cube and memory point are the
# three steps up.
twofold_app_run(App.Pack5Level9ClearsUpTheBlockTheCubeAndThePoint app-run-pack-249
                -DMAP=249 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-249.input
                -DFRAMES=2506 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;actors.BOOM=1;dlcResult.shown=ON;dlcResult.level=5 - 9;dlcResult.time=39.50;dlcResult.record=39.50;progress.packs.4.records.8=39.50")
# Level 10 cleared: the lever's jet cube up the wall, the TV switch dropping the player onto the
# key, and the memory point on the plate that swaps inside holding the exit's gate open there;
# the result page shows the pack's tenth level.
twofold_app_run(App.Pack5Level10ClearsWithEverySwitchOfThePack app-run-pack-250
                -DMAP=250 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-250.input
                -DFRAMES=1600 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;actors.BOOM=1;dlcResult.shown=ON;dlcResult.level=5 - 10;dlcResult.time=23.55;dlcResult.record=23.55;progress.packs.4.records.9=23.55")
