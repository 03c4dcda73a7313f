# Drawing in the level editor, and the saved level played.

# A level drawn and saved by touch (see the input): three ground tiles in one stroke, four
# single objects, a crate moved a cell and the eagle, each stroke and the move one undo record;
# the crate still selected; the record cached on the device holds the template, the drawn
# objects and their decorations. The same every run. The saved level is kept for the next run.
set(editor_saved_level ${CMAKE_CURRENT_BINARY_DIR}/app-run-editor-draw/saved-level.json)
twofold_app_run(App.EditorDrawsAndSavesALevel app-run-editor-draw
                -DEDITOR=NEW -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/editor-draw.input
                -DFRAMES=300 -DSCENE=3 -DSTATE=GameControllerStateIdle -DREPEATABLE=ON
                -DSAVED_LEVEL=${editor_saved_level}
                "-DNO_MESSAGE=sprite '.*' is missing" -DOBJECT_AT=box_a:282:-54
                "-DEXPECT=editor.topic=0;editor.playing=OFF;editor.undo.0.kind=Draw;editor.undo.0.objects=3;editor.undo.4.kind=Draw;editor.undo.5.kind=Move;editor.undo.6.kind=Draw;editor.selected.name=box_a;editor.selected.cellX=11;editor.selected.cellY=4;editor.saved.objects=13;editor.saved.topic=0")
set_tests_properties(App.EditorDrawsAndSavesALevel PROPERTIES FIXTURES_SETUP editor_saved_level)
# That level, served by the loopback peer as a community level, is cleared from the recorded
# input.
twofold_app_run(App.TheSavedEditorLevelIsClearedAsACommunityLevel app-run-editor-level-clear
                -DPEER=$<TARGET_FILE:twofold_peer_run> -DCOMMUNITY_MAP=7
                -DLEVEL=${editor_saved_level}
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-editor-level.input
                -DFRAMES=720 -DSCENE=3 -DCOMPLETED=ON)
set_tests_properties(App.TheSavedEditorLevelIsClearedAsACommunityLevel
                     PROPERTIES FIXTURES_REQUIRED editor_saved_level)
