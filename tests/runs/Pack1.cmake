# Chapter pack 1: its hub and its levels replayed.

# Hub 401: from the birth place into door 1, whose level is cleared: the result page reads
# chapter 2's first level, with the run's time as the first record.
twofold_app_run(App.Pack1HubDoor1OpensLevel1AndItsResult app-run-hub-401-result
                -DMAP=401 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-401.input -DFRAMES=1150
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=mapID=201;dlcResult.shown=ON;dlcResult.level=2 - 1;dlcResult.time=13.98;dlcResult.record=13.98;progress.packs.0.records.0=13.98")

# Then the result page's close button: the hub again, the player standing at door 1.
twofold_app_run(App.Pack1HubTakesThePlayerBackToDoor1 app-run-hub-401-back
                -DMAP=401 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-401.input -DFRAMES=1290
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_X=104:124 -DPLAYER_Y=-53:-51
                "-DEXPECT=mapID=401;dlcResult.shown=OFF;progress.packs.0.records.0=13.98")

# Then the walk left into the pack exit: the start scene.
twofold_app_run(App.Pack1HubLeavesThroughThePackExitAfterLevel1 app-run-hub-401-leave
                -DMAP=401 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-401.input -DFRAMES=1700
                -DSCENE=2 -DSCENE_ONLY=ON)

# Hub 401's staircase and slabs: a climb from the birth place past doors 3-6 ends in door 7.
twofold_app_run(App.Pack1HubsSlabsLeadUpToDoor7 app-run-hub-401-climb
                -DMAP=401 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/climb-401.input -DFRAMES=760
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_X=2712:2928 -DPLAYER_Y=811:813
                "-DNO_MESSAGE=sprite '.*' is missing")

# Then L in door 7: the door leads to the pack's seventh level.
twofold_app_run(App.Pack1HubsDoor7OpensLevel7 app-run-hub-401-door-7
                -DMAP=401 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/climb-401.input -DFRAMES=900
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_X=-601:-599 "-DEXPECT=mapID=207;inside=OFF")

# Pack 1, level 2: the memory point put on the middle of the bridge of vines is, inside, where the
# vines are gone, the stepping stone over the thorn pit to the exit; the result page reads 2 - 2.
twofold_app_run(App.Pack1Level2CrossesTheThornsOnTheBridgesPoint app-run-pack-202
                -DMAP=202 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-202.input
                -DFRAMES=1450 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=2 - 2;dlcResult.time=21.75;dlcResult.record=21.75;progress.packs.0.records.1=21.75")

# Pack 1, level 3: outside the pale box pushed against the ledge is the step up; the memory
# point put on it stands, inside, where the box's top was, the step up to the exit.
twofold_app_run(App.Pack1Level3ClimbsToTheLedgeOnThePointLeftOnThePaleBox app-run-pack-203
                -DMAP=203 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-203.input
                -DFRAMES=1250 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=2 - 3;dlcResult.time=18.10;dlcResult.record=18.10;progress.packs.0.records.2=18.10")

# Pack 1, level 4: inside, where the pale box no longer takes the laser's beam, the memory point
# put beside it is the wall that keeps the corridor dark on the way to the exit.
twofold_app_run(App.Pack1Level4ShieldsTheCorridorWithThePoint app-run-pack-204
                -DMAP=204 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-204.input
                -DFRAMES=1100 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=2 - 4;dlcResult.time=14.22;dlcResult.record=14.22;progress.packs.0.records.3=14.22")

# Pack 1, level 4 without the memory point: inside the beam reaches the portal, the player dies
# in it and the level restarts, the player idle at the birth place in the outside world.
twofold_app_run(App.Pack1Level4sBeamKillsInsideWithoutThePoint app-run-pack-204-beam
                -DMAP=204 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/beam-204.input -DFRAMES=900
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_HEALTH=1
                -DPLAYER_X=-601:-599 -DPLAYER_Y=-53:-51 "-DEXPECT=inside=OFF;dlcResult.shown=OFF")

# Pack 1, level 5: the memory point put on the pale box in the pit is, inside, the lid over the
# pit that carries the box across to the foot of the exit's ledge.
twofold_app_run(App.Pack1Level5PushesTheBoxOverThePointOnThePit app-run-pack-205
                -DMAP=205 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-205.input
                -DFRAMES=1150 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=2 - 5;dlcResult.time=16.40;dlcResult.record=16.40;progress.packs.0.records.4=16.40")

# Pack 1, level 6: outside the pale box is pushed through the place of a wall of the inside world
# to climb to the key; inside the memory point put at the wall's foot is the step over it.
twofold_app_run(App.Pack1Level6ClimbsTheInsideWallFromThePoint app-run-pack-206
                -DMAP=206 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-206.input
                -DFRAMES=1550 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=2 - 6;dlcResult.time=23.25;dlcResult.record=23.25;progress.packs.0.records.5=23.25")

# Pack 1, level 7: the memory point put on the pale box in the pit is, inside, the lid over which
# the box is pushed to the vines; back outside the box, left where it was pushed, is the step up to
# the picture piece, and a third flip ends in the exit.
twofold_app_run(App.Pack1Level7FerriesTheBoxOverThePointAndClimbsItOutside app-run-pack-207
                -DMAP=207 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-207.input
                -DFRAMES=2400 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=2 - 7;dlcResult.time=37.60;dlcResult.record=37.60;progress.packs.0.records.6=37.60")

# Pack 1, level 8: the memory point put on the bridge of vines is, inside, the stone in mid-air
# between the block of the inside world and the exit's shelf.
twofold_app_run(App.Pack1Level8StepsFromTheInsideBlockToTheShelfOnThePoint app-run-pack-208
                -DMAP=208 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-208.input
                -DFRAMES=1100 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=2 - 8;dlcResult.time=15.67;dlcResult.record=15.67;progress.packs.0.records.7=15.67")

# Pack 1, level 9: inside, the one memory point both takes the laser's beam before it reaches the
# portal and is the step up to the slab with the picture piece and the exit.
twofold_app_run(App.Pack1Level9UsesThePointAsWallAndStepAtOnce app-run-pack-209
                -DMAP=209 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-209.input
                -DFRAMES=900 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=2 - 9;dlcResult.time=12.00;dlcResult.record=12.00;progress.packs.0.records.8=12.00")

# Pack 1, level 10: the memory point put on the vine in the chasm holds, inside, the box pushed one
# cell out over the chasm, and only from the box so placed is the exit's slab a double jump away.
twofold_app_run(App.Pack1Level10ClimbsToTheSlabFromTheBoxOnThePoint app-run-pack-210
                -DMAP=210 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-210.input
                -DFRAMES=1000 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=2 - 10;dlcResult.time=13.97;dlcResult.record=13.97;progress.packs.0.records.9=13.97")
# Pack 1, level 10 without the memory point: from the box left at the ledge's edge the double
# jump falls short of the slab, onto the thorns, and the level restarts at the birth place.
twofold_app_run(App.Pack1Level10sSlabIsOutOfReachWithoutThePoint app-run-pack-210-short
                -DMAP=210 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/short-210.input -DFRAMES=950
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying
                -DPLAYER_STATE=PlayerStateIdle -DPLAYER_HEALTH=1
                -DPLAYER_X=-601:-599 -DPLAYER_Y=-53:-51 "-DEXPECT=inside=OFF;dlcResult.shown=OFF")
