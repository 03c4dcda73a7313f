# Saving the editor's level on the device.

# A new level named by typing and saved from the menu: its record, the template's big ground
# twice on theme 0 with no memory point, waits in the settings file for its upload (written to
# the run's folder), and the panel is closed.
twofold_app_run(App.EditorSavesANewLevelOnTheDevice app-run-editor-save
                -DEDITOR=NEW -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/editor-save.input
                -DFRAMES=80 -DSCENE=3 -DSTATE=GameControllerStateIdle
                -DSAVED_LEVEL=${CMAKE_CURRENT_BINARY_DIR}/app-run-editor-save/saved-level.json
                "-DEXPECT=editor.saved.objects=2;editor.saved.memoryCount=0;editor.saved.topic=0;editor.objects=2")
