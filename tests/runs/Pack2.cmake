# Chapter pack 2: its hub and its levels replayed.
# The hub: from the birth place into door 1, which opens level 211; cleared, it shows the
# result page of chapter 1, level 1, with its time and best time.
twofold_app_run(App.Pack2HubsDoor1LeadsToLevel211sResult app-run-hub-402-result
                -DMAP=402 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-402.input -DFRAMES=1400
                -DSCENE=3 -DCOMPLETED=ON
                "-DEXPECT=mapID=211;dlcResult.shown=ON;dlcResult.level=1 - 1;dlcResult.time=17.05;dlcResult.record=17.05")
# The result page's close button brings the player back to the hub at door 1, which now shows
# the level's best time.
twofold_app_run(App.Pack2sResultClosesBackToDoor1 app-run-hub-402-back
                -DMAP=402 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-402.input -DFRAMES=1560
                -DSCENE=3 -DSTATE=GameControllerStatePlaying -DPLAYER_X=420:460 -DPLAYER_Y=-60:-44
                "-DEXPECT=mapID=402;inside=OFF;dlcResult.shown=OFF;progress.packs.1.records.0=17.05")
# From door 1 the run left into the pack exit leaves the pack for the start scene.
twofold_app_run(App.Pack2sHubExitLeavesForTheStartScene app-run-hub-402-leave
                -DMAP=402 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-402.input -DFRAMES=1900
                -DSCENE=2 -DSCENE_ONLY=ON)
# Level 2: the memory point put on the plate before the pale box holds the bridge inside,
# where the box is gone; back over it to the exit, and the result page shows chapter 1, level 2.
twofold_app_run(App.Pack2Level2ClearsOverTheBridgeThePointHolds app-run-pack-212
                -DMAP=212 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-212.input -DFRAMES=2000
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=1 - 2;dlcResult.time=31.12;dlcResult.record=31.12;progress.packs.1.records.1=31.12")
# Level 3: up the pale box and the plain box to the laser's plate, where the memory point keeps
# the beam dark inside; past it into the exit, and the result page shows chapter 1, level 3.
twofold_app_run(App.Pack2Level3ClearsUpTheTwoBoxesPastTheDarkLaser app-run-pack-213
                -DMAP=213 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-213.input -DFRAMES=1100
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=1 - 3;dlcResult.time=16.27;dlcResult.record=16.27;progress.packs.1.records.2=16.27")
# Level 4: the plain box stacked on the pale box is the stair to the high ground, and the memory
# point at its end the step inside to the exit's shelf; the result page shows chapter 1, level 4.
twofold_app_run(App.Pack2Level4ClearsUpTheStackAndThePoint app-run-pack-214
                -DMAP=214 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-214.input -DFRAMES=1000
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=1 - 4;dlcResult.time=15.05;dlcResult.record=15.05;progress.packs.1.records.3=15.05")
# Level 5: the plate turns round inside, where only the memory point holds it down and the TV
# door open; the result page shows chapter 1, level 5.
twofold_app_run(App.Pack2Level5ClearsThroughTheDoorTheTurnedPlateOpens app-run-pack-215
                -DMAP=215 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-215.input -DFRAMES=1450
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=1 - 5;dlcResult.time=22.60;dlcResult.record=22.60;progress.packs.1.records.4=22.60")
# Level 6: the pale box and the memory point cap the first laser in one world each, the plain
# box the second in both; the result page shows chapter 1, level 6.
twofold_app_run(App.Pack2Level6ClearsOverTheCappedLasers app-run-pack-216
                -DMAP=216 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-216.input -DFRAMES=1900
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=1 - 6;dlcResult.time=30.75;dlcResult.record=30.75;progress.packs.1.records.5=30.75")
# Level 7: two memory points put on top of the boxes are, inside, where the pale boxes are gone,
# the stair up to the exit's ledge; the result page shows chapter 1, level 7.
twofold_app_run(App.Pack2Level7ClearsUpThePointsLeftOnTheBoxes app-run-pack-217
                -DMAP=217 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-217.input -DFRAMES=1780
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=1 - 7;dlcResult.time=28.47;dlcResult.record=28.47;progress.packs.1.records.6=28.47")
# Level 8: the plain box in the pit keeps the turning plate down, which lights the laser inside;
# one memory point caps its emitter there, the other is the step the pale box was; the result
# page shows chapter 1, level 8.
twofold_app_run(App.Pack2Level8ClearsPastTheLaserTheTurnedPlateLights app-run-pack-218
                -DMAP=218 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-218.input -DFRAMES=1990
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=1 - 8;dlcResult.time=32.00;dlcResult.record=32.00;progress.packs.1.records.7=32.00")
# Level 9: the plain box pushed onto the turning plate keeps the TV door open inside, and the
# memory point at the ledge's foot is the step the pale box was; the result page shows chapter
# 1, level 9.
twofold_app_run(App.Pack2Level9ClearsThroughTheDoorThePlainBoxKeepsOpen app-run-pack-219
                -DMAP=219 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-219.input -DFRAMES=2300
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=1 - 9;dlcResult.time=36.83;dlcResult.record=36.83;progress.packs.1.records.8=36.83")
# Level 10: the plain box goes onto the turning plate outside and off it again inside, the pale
# box and then a memory point hold the TV stair, and a second point is its last step; the
# result page shows chapter 1, level 10.
twofold_app_run(App.Pack2Level10ClearsUpTheStairTheBoxesAndPointsHold app-run-pack-220
                -DMAP=220 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-220.input -DFRAMES=2160
                -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;dlcResult.shown=ON;dlcResult.level=1 - 10;dlcResult.time=34.72;dlcResult.record=34.72;progress.packs.1.records.9=34.72")
# The hub's highest door is reached by running and jumping: up the steps over door 1 to door
# 10, which opens level 220.
twofold_app_run(App.Pack2sHubStepsLeadUpToDoor10 app-run-hub-402-door10
                -DMAP=402 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-402-door10.input -DFRAMES=800
                -DSCENE=3 -DSTATE=GameControllerStatePlaying -DPLAYER_X=-610:-590
                "-DEXPECT=mapID=220;inside=OFF;completed=OFF")
# And up the tower at the right to door 9, which opens level 219.
twofold_app_run(App.Pack2sHubTowerLeadsUpToDoor9 app-run-hub-402-door9
                -DMAP=402 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-402-door9.input -DFRAMES=880
                -DSCENE=3 -DSTATE=GameControllerStatePlaying -DPLAYER_X=-610:-590
                "-DEXPECT=mapID=219;inside=OFF;completed=OFF")
# Level 2 without the memory point: inside the bridge is gone with the pale box, the player
# falls onto the thorns and the level starts over outside, nothing cleared.
twofold_app_run(App.Pack2Level2WithoutThePointFallsAndStartsOver app-run-pack-212-fall
                -DMAP=212 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/fall-212.input -DFRAMES=2000
                -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStatePlaying -DPLAYER_HEALTH=1
                -DPLAYER_X=-830:-800
                "-DEXPECT=inside=OFF;dlcResult.shown=OFF")
