# The level editor's surface: the page, the scene model, the pen and the editor camera.

# A new level: theme 0's template (its big ground, twice) under the grid, the pen at its start,
# the level flow idle without a player, every sprite with a picture.
twofold_app_run(App.EditorOpensOnANewLevel app-run-editor-new
                -DEDITOR=NEW -DFRAMES=60 -DSCENE=3 -DSTATE=GameControllerStateIdle
                "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=editor.grid=ON;editor.objects=2;editor.pen.shown=ON;editor.pen.eraser=OFF")
# A level the build lacks is refused before anything opens, as --map refuses one.
twofold_app_run(App.EditorRefusesALevelItCannotRead app-run-editor-missing
                -DEDITOR=999 -DFRAMES=10 -DEXIT=2
                "-DMESSAGE=--editor 999: cannot read the level")
