# Chapter pack 7: its hub and its levels replayed.
# Level 1: the first point from the high ground, the first portal, the climb inside onto the
# first wall and the second portal between the walls, out for the second point and in again up
# to the exit: the result page shows "7 - 1", the time and, the first time, the same record.
twofold_app_run(App.Pack7Level1ClearsOverTwoWallsThroughTwoPortals app-run-pack-261
                -DMAP=261 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-261.input
                -DFRAMES=1700 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=7 - 1;dlcResult.time=26.30;dlcResult.record=26.30;progress.packs.6.records.0=26.30")
