# The my-levels dialog and the level search against the peer's my-levels fixture, whose first new
# guest owns two published levels and a draft (see tests/data/community-my-levels.input).
set(my_levels_fixture "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/mine.json")
set(my_levels_input -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/community-my-levels.input)
set(no_placeholder "sprite '.*' is missing")

# The dialog opens on the published tab with the guest's two levels; the draft waits on its tab.
twofold_app_run(App.CommunityMyLevelsShowsPublishedAndDrafts app-run-my-levels-shown
                -DPEER=$<TARGET_FILE:twofold_peer_run> "${my_levels_fixture}" ${my_levels_input}
                -DFRAMES=580 -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community
                "-DMESSAGE=peer received: [^\n]*mystage_list"
                "-DNO_MESSAGE=${no_placeholder}|mystage_(recall|delete)"
                "-DEXPECT=community.myLevels.published=2;community.myLevels.drafts=1;community.myLevels.tab=published;community.myLevels.deleteMode=OFF")
set_tests_properties(App.CommunityMyLevelsShowsPublishedAndDrafts PROPERTIES TIMEOUT 120)
# Withdrawn after Sure, and both drafts deleted after Sure each: one published level is left,
# and the dialog shows the empty drafts tab with delete mode off.
twofold_app_run(App.CommunityMyLevelsWithdrawsAndDeletesAfterSure app-run-my-levels-deleted
                -DPEER=$<TARGET_FILE:twofold_peer_run> "${my_levels_fixture}" ${my_levels_input}
                -DFRAMES=1080 -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community
                "-DMESSAGE=peer received: [^\n]*mystage_recall mystage_list [^\n]*mystage_delete mystage_list [^\n]*mystage_delete mystage_list"
                "-DNO_MESSAGE=${no_placeholder}"
                "-DEXPECT=community.myLevels.published=1;community.myLevels.drafts=0;community.myLevels.tab=drafts;community.myLevels.deleteMode=OFF;community.panel.state=hidden")
set_tests_properties(App.CommunityMyLevelsWithdrawsAndDeletesAfterSure PROPERTIES TIMEOUT 120)
# Then "00007" in the search: level 7's detail opens on its first tab.
twofold_app_run(App.CommunityMyLevelsSearchOpensTheLevelsDetail app-run-my-levels-search
                -DPEER=$<TARGET_FILE:twofold_peer_run> "${my_levels_fixture}" ${my_levels_input}
                -DFRAMES=1300 -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community
                "-DMESSAGE=peer received: [^\n]*mystage_list stage_detail"
                "-DNO_MESSAGE=${no_placeholder}"
                "-DEXPECT=community.detail=7;community.detailTab=0")
set_tests_properties(App.CommunityMyLevelsSearchOpensTheLevelsDetail PROPERTIES TIMEOUT 120)
