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
