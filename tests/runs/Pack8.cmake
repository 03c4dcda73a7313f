# Chapter pack 8: its hub and its levels replayed.

# Level 1: the lever's jet cube breaks the wall of rocks, and the memory point put on the vine
# bridge is the stepping stone over the chasm inside, on to the picture piece and the exit; the
# result page shows the time and, as the first time, the same record. Skin 7 is worn in the
# pack's levels.
twofold_app_run(App.Pack8Level1CrossesTheChasmOnThePointLeftOnTheVines app-run-pack-271
                -DMAP=271 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-271.input
                -DFRAMES=1200 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=skin=7;dlcResult.shown=ON;dlcResult.level=8 - 1;dlcResult.time=18.03;dlcResult.record=18.03;progress.packs.7.records.0=18.03")
# With skin 7 on, the memory point stands where the player put it, on the bridge's cell (19, 10).
twofold_app_run(App.Pack8sSkinPutsTheMemoryPointOnTheBridge app-run-pack-271-point
                -DMAP=271 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-271.input
                -DFRAMES=800 -DSCENE=3 -DCOMPLETED=OFF -DEXPECT=skin=7
                -DOBJECT_AT=MemoryPoint:1146:594)

# The hub: from the birth place into door 1 and through level 1 to its result page, skin 7 worn
# all the while.
twofold_app_run(App.Pack8sHubDoor1LeadsToLevel1AndItsResult app-run-hub-408-result
                -DMAP=408 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-408.input
                -DFRAMES=1400 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=mapID=271;skin=7;music=newyearTopic;dlcResult.shown=ON;dlcResult.time=18.02;dlcResult.record=18.02;progress.packs.7.records.0=18.02")
# Then the result page's close button: back in the hub at door 1, still in skin 7, under the
# pack's new-year music.
twofold_app_run(App.Pack8sResultClosesToDoor1OfTheHub app-run-hub-408-back
                -DMAP=408 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-408.input
                -DFRAMES=1510 -DSCENE=3 "-DNO_MESSAGE=sprite '.*' is missing"
                -DPLAYER_X=90:130 -DPLAYER_Y=-60:-40 "-DEXPECT=mapID=408;skin=7;music=newyearTopic;dlcResult.shown=OFF")
# Then the pack exit: the start scene, the real skin back and the best time kept.
twofold_app_run(App.Pack8sHubExitLeavesThePackInTheRealSkin app-run-hub-408-leave
                -DMAP=408 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/hub-408.input
                -DFRAMES=1800 -DSCENE=2 -DSCENE_ONLY=ON
                "-DEXPECT=skin=0;progress.packs.7.records.0=18.02")

# Level 2: the inside rocks on the flag break only under a cube dropped inside; a second cube on
# the flag is the step up, and the memory point put from the vine outside the last stair inside.
twofold_app_run(App.Pack8Level2BreaksTheInsideRocksAndClimbsThePointFromTheVine app-run-pack-272
                -DMAP=272 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-272.input
                -DFRAMES=2100 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=skin=7;dlcResult.shown=ON;dlcResult.level=8 - 2;dlcResult.time=33.25;dlcResult.record=33.25;progress.packs.7.records.1=33.25")

# Level 3: the cube resting on the vine outside is the step to the bridge only before the first
# flip; the memory point put at the bridge's end is the stair to the exit inside.
twofold_app_run(App.Pack8Level3UsesTheCubeOnTheVineBeforeItSinks app-run-pack-273
                -DMAP=273 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-273.input
                -DFRAMES=2400 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=skin=7;dlcResult.shown=ON;dlcResult.level=8 - 3;dlcResult.time=37.83;dlcResult.record=37.83;progress.packs.7.records.2=37.83")

# Level 4: the cube dropped outside breaks only the plain rocks of the column, and the inside
# rocks left standing are the stair to the vine and, inside, to the memory point and the exit.
twofold_app_run(App.Pack8Level4KeepsTheInsideRocksAsAStair app-run-pack-274
                -DMAP=274 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-274.input
                -DFRAMES=1850 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=skin=7;dlcResult.shown=ON;dlcResult.level=8 - 4;dlcResult.time=28.63;dlcResult.record=28.63;progress.packs.7.records.3=28.63")

# Level 5: the ledge of rocks joined to the wall falls with it, so the memory point is put from
# it first, and inside it and a block solid there only replace the ledge.
twofold_app_run(App.Pack8Level5PutsThePointBeforeTheLedgeFalls app-run-pack-275
                -DMAP=275 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-275.input
                -DFRAMES=1650 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=skin=7;dlcResult.shown=ON;dlcResult.level=8 - 5;dlcResult.time=25.40;dlcResult.record=25.40;progress.packs.7.records.4=25.40")

# Level 6: the way to the tower opens inside; the two memory points put from the vine stair
# outside are the missing steps of the inside stair up to the exit.
twofold_app_run(App.Pack8Level6ClimbsTheInsideStairOnTwoPoints app-run-pack-276
                -DMAP=276 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-276.input
                -DFRAMES=2700 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=skin=7;dlcResult.shown=ON;dlcResult.level=8 - 6;dlcResult.time=43.50;dlcResult.record=43.50;progress.packs.7.records.5=43.50")

# Level 7: the flag freed from its rocks is pushed to the foot of the high ground, where its next
# cube is the step up; the memory point put from the vine there leads on to the exit inside.
twofold_app_run(App.Pack8Level7PushesTheFlagToWhereItsCubeIsWanted app-run-pack-277
                -DMAP=277 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-277.input
                -DFRAMES=1850 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=skin=7;dlcResult.shown=ON;dlcResult.level=8 - 7;dlcResult.time=28.82;dlcResult.record=28.82;progress.packs.7.records.6=28.82")

# Level 8: inside, the cube called down after the inside rocks break comes to rest on the memory
# point, a row over it, the step up to the exit.
twofold_app_run(App.Pack8Level8RestsTheCubeOnThePoint app-run-pack-278
                -DMAP=278 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-278.input
                -DFRAMES=1950 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=skin=7;dlcResult.shown=ON;dlcResult.level=8 - 8;dlcResult.time=30.93;dlcResult.record=30.93;progress.packs.7.records.7=30.93")

# Level 9: the first lever's cube opens the gate outside; inside the second lever's cube breaks
# the inside rocks over the memory point and the next rests on it, the step up to the exit.
twofold_app_run(App.Pack8Level9OpensTheGateOutsideAndRestsTheCubeInside app-run-pack-279
                -DMAP=279 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-279.input
                -DFRAMES=2300 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=skin=7;dlcResult.shown=ON;dlcResult.level=8 - 9;dlcResult.time=36.42;dlcResult.record=36.42;progress.packs.7.records.8=36.42")

# Level 10: the cube on the vine over the flag is the foot of the stair of vines outside; inside
# the two memory points put from its ends complete the stair of inside blocks up to the exit.
twofold_app_run(App.Pack8Level10EndsTheInsideStairWithTwoPoints app-run-pack-280
                -DMAP=280 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-280.input
                -DFRAMES=2450 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=skin=7;dlcResult.shown=ON;dlcResult.level=8 - 10;dlcResult.time=39.42;dlcResult.record=39.42;progress.packs.7.records.9=39.42")
