# Each chapter played from the world map, level after level, through its video.
# The picture check: each chapter's first level, a second into play, draws every sprite from the
# atlases (no placeholder reported) and its last frame is a real picture (a flat or nearly empty
# frame packs into far fewer bytes).
foreach(first IN ITEMS 1 7 13 20 26)
    twofold_app_run(App.ChapterStartingAtLevel${first}DrawsOnlyAtlasPictures
                    app-run-picture-${first} -DMAP=${first}
                    -DPROGRESS=${PROJECT_SOURCE_DIR}/tests/data/progress-story.json -DFRAMES=90
                    -DSCENE=3 -DCOMPLETED=OFF "-DNO_MESSAGE=sprite '[^']*' is missing"
                    -DSCREENSHOT_MIN_BYTES=15000)
endforeach()
# The chapters played from the world map, one level after another, each with its own clearing
# input where that level starts (see the inputs' headers), checked at the end on the world map's
# level and the saved progress.
set(chain_data ${PROJECT_SOURCE_DIR}/tests/data)
twofold_app_run(App.ChapterOnePlaysFromTheWorldMapThroughItsVideo app-run-chain-1
                -DPROGRESS=${chain_data}/progress-chapter-1.json
                -DINPUT=${chain_data}/chain-chapter-1.input -DFRAMES=15800 -DSCENE=5
                "-DTRAIL=0 2 4 3:33 4 5 1 3:1 4 5 1 3:2 4 5 1 3:3 4 5 1 3:4 4 5 1 3:5 4 5 1 3:6 4 5"
                "-DEXPECT=world.mapID=7;progress.curLevel=6")
twofold_app_run(App.ChapterFourPlaysFromTheWorldMapThroughItsVideo app-run-chain-4
                -DPROGRESS=${chain_data}/progress-chapter-4.json
                -DINPUT=${chain_data}/chain-chapter-4.input -DFRAMES=19350 -DSCENE=5
                "-DTRAIL=0 2 4 3:33 4 5 1 3:20 4 5 1 3:21 4 5 1 3:22 4 5 1 3:23 4 5 1 3:24 4 5 1 3:25 4 5"
                "-DEXPECT=world.mapID=26;progress.curLevel=25")
twofold_app_run(App.ChapterFivePlaysFromTheWorldMapThroughTheEnding app-run-chain-5
                -DPROGRESS=${chain_data}/progress-chapter-5.json
                -DINPUT=${chain_data}/chain-chapter-5.input -DFRAMES=28530 -DSCENE=2
                "-DTRAIL=0 2 4 3:33 4 5 1 3:26 4 5 1 3:27 4 5 1 3:28 4 5 1 3:29 4 5 1 3:30 4 5 1 3:31 4 5 1 3:32 4 2"
                "-DEXPECT=progress.curLevel=31")
twofold_app_run(App.ChapterTwoPlaysFromTheWorldMapThroughItsVideo app-run-chain-2
                -DPROGRESS=${chain_data}/progress-chapter-2.json
                -DINPUT=${chain_data}/chain-chapter-2.input -DFRAMES=17600 -DSCENE=5
                "-DTRAIL=0 2 4 3:33 4 5 1 3:7 4 5 1 3:8 4 5 1 3:9 4 5 1 3:10 4 5 1 3:11 4 5 1 3:12 4 5"
                "-DEXPECT=world.mapID=13;progress.curLevel=12")
twofold_app_run(App.ChapterThreePlaysFromTheWorldMapThroughItsVideo app-run-chain-3
                -DPROGRESS=${chain_data}/progress-chapter-3.json
                -DINPUT=${chain_data}/chain-chapter-3.input -DFRAMES=22150 -DSCENE=5
                "-DTRAIL=0 2 4 3:33 4 5 1 3:13 4 5 1 3:14 4 5 1 3:15 4 5 1 3:16 4 5 1 3:17 4 5 1 3:18 4 5 1 3:19 4 5"
                "-DEXPECT=world.mapID=20;progress.curLevel=19")
