# Pack 1's first level cleared to its exit: the result page shows the pack's number and the
# level (pack 1 shows 2), the run's time and, as the first time, the same time as the record.
twofold_app_run(App.PackResultShowsTheLevelTheTimeAndTheFirstRecord app-run-pack-result
                -DMAP=201
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-201-result.input -DFRAMES=950
                -DSCENE=3 -DCOMPLETED=ON -DREPEATABLE=ON
                "-DEXPECT=dlcResult.shown=ON;dlcResult.level=2 - 1;dlcResult.time=13.97;dlcResult.record=13.97")
# Then its close button: the game scene loads pack 1's hub.
twofold_app_run(App.PackResultClosesToThePacksHub app-run-pack-result-close
                -DMAP=201
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-201-close.input -DFRAMES=1150
                -DSCENE=3 "-DEXPECT=mapID=401;dlcResult.shown=OFF")
