# Replays of the tutorial levels, run by the game binary through support/CheckAppRun.cmake.
