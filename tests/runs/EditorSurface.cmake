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
# The surface worked by touch: the pen tutorial closed, two zoom-outs, three memory points
# allowed, a drag on the level pans it by 180 px, the pen dragged to the right edge and on past it
# scrolls the view four cells while it stays on the screen and, released there, turns its tip
# right (stepping back three cells from the edge); K moves the view a cell. The same every run.
twofold_app_run(App.EditorSurfaceWorksByTouch app-run-editor-surface
                -DEDITOR=NEW -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/editor-surface.input
                -DFRAMES=200 -DSCENE=3 -DSTATE=GameControllerStateIdle
                -DCAMERA_X=-613:-611 -DCAMERA_Y=-40:-38 -DREPEATABLE=ON
                "-DEXPECT=editor.zoom=12;editor.memoryCount=3;editor.pen.left=OFF;editor.pen.down=ON;editor.pen.x=560.0;editor.pen.shown=ON;editor.objects=2")
