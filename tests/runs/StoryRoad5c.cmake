# Replays of story levels, run by the game binary through support/CheckAppRun.cmake.
