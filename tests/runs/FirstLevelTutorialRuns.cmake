# Replays of the tutorial levels, run by the game binary through support/CheckAppRun.cmake.
# Level 1 from three steps of the first-home tutorial, each on fresh data and stopped within a
# second of where it hands over to the next story step.
# EnterTheDoor: its tips answered, the two pushes and the key start the next story step.
twofold_app_run(App.TutorialEnterTheDoorEndsAtTheKey app-run-tutorial-level-1-door
                -DMAP=1 -DTUTORIAL=EnterTheDoor
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-level-1-enter-the-door.input
                -DFRAMES=980 -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStateStory
                "-DEXPECT=tutorial.type=Stroy_5;inside=OFF")
# PutMemory: its tip answered, a memory point at the start and one on the pale box, then the
# portal's world flip starts the next story step.
twofold_app_run(App.TutorialPutMemoryEndsThroughThePortal app-run-tutorial-level-1-memory
                -DMAP=1 -DTUTORIAL=PutMemory
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-level-1-put-memory.input
                -DFRAMES=2640 -DSCENE=3 -DCOMPLETED=OFF -DSTATE=GameControllerStateStory
                "-DEXPECT=tutorial.type=Stroy_6;inside=ON")
# EagleBack: the exit, its tip answered, the end text: the level is cleared, the tutorials are
# finished and the world map follows.
twofold_app_run(App.TutorialEagleBackFinishesTheTutorials app-run-tutorial-level-1-eagle
                -DMAP=1 -DTUTORIAL=EagleBack
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-level-1-eagle-back.input
                -DFRAMES=3550 -DSCENE=5 -DCOMPLETED=ON
                "-DEXPECT=tutorial.finished=ON;tutorial.type=Null;progress.isFinishAllTutorial=ON")
# The same, then the level again in the same data, from the recorded clear: with the tutorials
# finished no step is entered, and the level is cleared as on fresh data; the world map follows
# and two seconds later enters level 2 on its own (the scene before a story level shows).
twofold_app_run(App.TutorialsFinishedLevel1IsClearedAgain app-run-tutorial-level-1-again
                -DMAP=1 -DTUTORIAL=EagleBack
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/tutorial-level-1-eagle-back.input
                -DFRAMES=3550
                -DTHEN_INPUT=${PROJECT_SOURCE_DIR}/tests/data/clear-level-1.input
                -DTHEN_FRAMES=1720 -DSCENE=1 -DCOMPLETED=ON "-DTRAIL=3:1 4 5 1"
                "-DEXPECT=tutorial.finished=ON;tutorial.type=Null")
