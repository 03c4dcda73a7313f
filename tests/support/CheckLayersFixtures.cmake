# Runs scripts/check-layers.sh on small made-up trees: one whose includes all point down the
# floors passes, and each way of climbing a floor fails, naming the line that climbs.
#   cmake -DSCRIPT=.../check-layers.sh -DWORK=DIR -P CheckLayersFixtures.cmake
file(REMOVE_RECURSE "${WORK}")

# Builds the tree `name`: a few files that include down, the baseline `baseline` and
# `extra` ("path|include" items, one more include each), then runs the check on it and expects
# exit code `rc` and `expect` (a regular expression) in its output.
function(check_tree name baseline rc expect)
    set(root "${WORK}/${name}")
    file(WRITE "${root}/scripts/layers-baseline.txt" "${baseline}\n")
    file(WRITE "${root}/engine/Engine.h" "#pragma once\n#include <vector>\n")
    file(WRITE "${root}/game/content/Data.h" "#pragma once\n#include \"engine/Engine.h\"\n")
    file(WRITE "${root}/game/core/Actor.h" "#pragma once\n#include \"game/content/Data.h\"\n")
    file(WRITE "${root}/game/ui/UIPage.h" "#pragma once\n#include \"game/look/Font.h\"\n")
    file(WRITE "${root}/game/level_ui/Page.cpp"
         "#include \"game/core/Actor.h\"\n#include \"game/level_ui/Page.h\"\n")
    foreach(item IN LISTS ARGN)
        string(REPLACE "|" ";" item "${item}")
        list(GET item 0 path)
        list(GET item 1 include)
        file(APPEND "${root}/${path}" "#include \"${include}\"\n")
    endforeach()
    execute_process(COMMAND bash "${SCRIPT}" "${root}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL rc OR NOT output MATCHES "${expect}")
        message(SEND_ERROR "tree ${name}: exit ${result} (expected ${rc}), output should match "
                           "\"${expect}\":\n${output}")
    endif()
endfunction()

check_tree(down 0 0 "upward include lines in .cpp files: 0 \\(baseline 0\\)")
check_tree(header-climbs 0 1 "game/core/Actor.h:3: game/objects/Box.h"
           "game/core/Actor.h|game/objects/Box.h")
check_tree(engine-includes-game 0 1 "engine/Engine.h:3: game/core/Actor.h"
           "engine/Engine.h|game/core/Actor.h")
check_tree(cpp-over-baseline 0 1 "in .cpp files: 1 \\(baseline 0\\)"
           "game/content/Data.cpp|game/story/Home.h")
check_tree(cpp-within-baseline 1 0 "in .cpp files: 1 \\(baseline 1\\)"
           "game/content/Data.cpp|game/story/Home.h")
check_tree(cpp-under-baseline 2 0 "lower scripts/layers-baseline.txt to 0")
check_tree(two-way-pair 1 1 "both ways: 1\n  core <-> player"
           "game/core/Actor.cpp|game/player/Player.h" "game/player/Player.h|game/core/Actor.h")
check_tree(one-way-pair 0 0 "both ways: 0" "game/player/Player.h|game/core/Actor.h")
