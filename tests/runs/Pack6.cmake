# Chapter pack 6: its hub and its levels replayed.

# Level 1: the memory point put at (15, 6) on a bubble's launch stands, inside, over the gun:
# it stops the deadly bubbles and is the step up to the ledge of the exit.
twofold_app_run(App.Pack6Level1ClearsOverThePointPutOnTheBubble app-run-pack-251
                -DMAP=251 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-251.input
                -DFRAMES=1450 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=inside=ON;actors.MEMORYPOINT=1;dlcResult.shown=ON;dlcResult.level=6 - 1;dlcResult.time=22.30;dlcResult.record=22.30;progress.packs.5.records.0=22.30")
