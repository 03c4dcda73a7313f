# Test play from the level editor (see the input): a level drawn by touch, a lever and a TV given
# id 1, theme 2, a spare crate drawn, moved, erased and undone three times; then Play.

# Mid-play: the level runs as drawn, with the player pushing the crate.
twofold_app_run(App.AnEditorTestPlayRuns app-run-editor-play-mid
                -DEDITOR=NEW -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/editor-play.input
                -DFRAMES=822 -DSCENE=3 -DSTATE=GameControllerStatePlaying
                "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=editor.playing=ON;editor.topic=1")
# The eagle reached inside ends the test play: the editor is back, idle, with the theme, and the
# pushed crate stands where it was drawn. The same every run.
twofold_app_run(App.AnEditorTestPlayEndsInTheLevelAsDrawn app-run-editor-play-end
                -DEDITOR=NEW -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/editor-play.input
                -DFRAMES=1322 -DSCENE=3 -DSTATE=GameControllerStateIdle -DREPEATABLE=ON
                "-DNO_MESSAGE=sprite '.*' is missing" -DOBJECT_AT=box_a:174:-54
                "-DEXPECT=editor.playing=OFF;editor.topic=1")
