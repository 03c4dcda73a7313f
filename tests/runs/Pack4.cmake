# Chapter pack 4: its hub and its levels replayed.
# Level 1 cleared: the memory point put in mid-air off the belt's end is, inside, the stepping
# stone to the exit's shelf; the result page shows the run's time as the first best time.
twofold_app_run(App.Pack4Level1ClearsOffTheBeltsEnd app-run-pack-231
                -DMAP=231 -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-231.input
                -DFRAMES=1950 -DSCENE=3 -DCOMPLETED=ON "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=4 - 1;dlcResult.time=31.53;dlcResult.record=31.53;progress.packs.3.records.0=31.53")
