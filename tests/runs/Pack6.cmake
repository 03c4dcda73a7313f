# Chapter pack 6: its hub and its levels replayed.

# Level 1: the memory point put at (15, 6) on a bubble's launch stands, inside, over the gun:
# it stops the deadly bubbles and is the step up to the ledge of the exit.
twofold_app_run(App.Pack6Level1ClearsOverThePointPutOnTheBubble app-run-pack-251
                -DMAP=251 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-251.input
                -DFRAMES=1480 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 1;dlcResult.time=22.85;dlcResult.record=22.85;progress.packs.5.records.0=22.85")

# The hub: crossing the skin cell (9, 4) on the way to door 1 puts on skin 5, and level 1 entered
# by that door starts in it.
twofold_app_run(App.Pack6HubsSkinCellPutsOnASkinThatLevel1Keeps app-run-hub-406-skin
                -DMAP=406 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-406.input -DFRAMES=350
                -DSCENE=3 "-DEXPECT=mapID=251;skin=5;trail=3:406 4 3:251")
# The same run on: back through the pause menu and in again by door 1, level 1 is cleared and its
# result page shows the time, which is the first record.
twofold_app_run(App.Pack6HubsDoor1LeadsToLevel1sResult app-run-hub-406-result
                -DMAP=406 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-406.input -DFRAMES=1950
                -DSCENE=3 -DCOMPLETED=ON
                "-DEXPECT=mapID=251;skin=0;dlcResult.shown=ON;dlcResult.level=6 - 1;dlcResult.time=22.82;dlcResult.record=22.82;progress.packs.5.records.0=22.82")
# Then the result page's close button: the player is back in the hub at door 1, the record kept.
twofold_app_run(App.Pack6HubTakesThePlayerBackToDoor1 app-run-hub-406-back
                -DMAP=406 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-406.input -DFRAMES=2040
                -DSCENE=3 -DSTATE=GameControllerStatePlaying -DPLAYER_STATE=PlayerStateIdle
                -DPLAYER_X=540:590 -DPLAYER_Y=40:70
                "-DEXPECT=mapID=406;dlcResult.shown=OFF;progress.packs.5.records.0=22.82")
# And at last walking left, over the skin cell, into the pack exit: the start scene.
twofold_app_run(App.Pack6HubLeavesThroughThePackExit app-run-hub-406-leave
                -DMAP=406 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-406.input -DFRAMES=2500
                -DSCENE=2 -DSCENE_ONLY=ON)

# Level 2: the memory point put where the fall off the zone's top begins is, inside, the step up
# from the zone to the ledge of the exit.
twofold_app_run(App.Pack6Level2ClearsFromThePointAtTheZonesEdge app-run-pack-252
                -DMAP=252 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-252.input
                -DFRAMES=1850 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 2;dlcResult.time=29.22;dlcResult.record=29.22;progress.packs.5.records.1=29.22")

# Level 3: carried up through the zone by two bubbles, the player puts the memory point where
# the fall off the zone's top begins; inside, from the portal on the zone's top, the point is the
# step up to the ledge of the exit.
twofold_app_run(App.Pack6Level3ClearsFromTheZonesTopOverThePoint app-run-pack-253
                -DMAP=253 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-253.input
                -DFRAMES=1700 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 3;dlcResult.time=26.80;dlcResult.record=26.80;progress.packs.5.records.2=26.80")

# Level 4: the memory point put on a bubble's launch over the pit's gun is, inside, the stepping
# stone back over the pit, where it holds the deadly bubbles under it.
twofold_app_run(App.Pack6Level4ClearsBackOverThePitOnThePoint app-run-pack-254
                -DMAP=254 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-254.input
                -DFRAMES=1300 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 4;dlcResult.time=20.13;dlcResult.record=20.13;progress.packs.5.records.3=20.13")

# Level 5: the memory point put as the second bubble carries the player over the zone's top is,
# inside, the step from that top up to the ledge of the exit.
twofold_app_run(App.Pack6Level5ClearsOverThePointOnTheZonesTop app-run-pack-255
                -DMAP=255 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-255.input
                -DFRAMES=1300 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 5;dlcResult.time=19.55;dlcResult.record=19.55;progress.packs.5.records.4=19.55")

# Levels 256-258.
# Level 6: the memory point put as the player drifts out of the zone's far side is, inside, the
# middle of the stair from the step under the ledge up to the exit.
twofold_app_run(App.Pack6Level6ClearsOverThePointAtTheZonesFarSide app-run-pack-256
                -DMAP=256 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-256.input
                -DFRAMES=1400 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 6;dlcResult.time=20.30;dlcResult.record=20.30;progress.packs.5.records.5=20.30")
# Level 7: carried up by two guns in relay, the player puts the memory point where the drift out
# of the high zone ends; inside, with the second gun turned off at its lever, the point is the
# step from the stair up to the ledge of the exit.
twofold_app_run(App.Pack6Level7ClearsByTheTwoGunsAndTheLever app-run-pack-257
                -DMAP=257 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-257.input
                -DFRAMES=2250 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 7;dlcResult.time=34.33;dlcResult.record=34.33;progress.packs.5.records.6=34.33")
# Level 8: the memory point put as the gun's bubble carries the player up through the zone holds
# the deadly bubbles down inside, under the player floating home in the zone's top row.
twofold_app_run(App.Pack6Level8ClearsFloatingHomeOverThePoint app-run-pack-258
                -DMAP=258 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-258.input
                -DFRAMES=1600 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 8;dlcResult.time=22.85;dlcResult.record=22.85;progress.packs.5.records.7=22.85")

# Levels 259-260.
# Level 9: the pale box on the plate darkens the laser on the way to the gun; the memory point put
# on the zone's top is, inside, the step up to the ledge of the exit.
twofold_app_run(App.Pack6Level9ClearsPastTheLaserOverThePoint app-run-pack-259
                -DMAP=259 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-259.input
                -DFRAMES=1250 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 9;dlcResult.time=19.37;dlcResult.record=19.37;progress.packs.5.records.8=19.37")
# Level 10: the pale box caps the laser on the way to the key; the memory point put over the beam
# off the zone's far edge caps it inside and is the step up to the ledge of the exit.
twofold_app_run(App.Pack6Level10ClearsOverThePointThatCapsTheLaser app-run-pack-260
                -DMAP=260 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-260.input
                -DFRAMES=1550 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 10;dlcResult.time=23.80;dlcResult.record=23.80;progress.packs.5.records.9=23.80")
