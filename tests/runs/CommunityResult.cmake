# A community level played to its exit against the peer's community fixture: the result board,
# then its close button and the level's detail again (see tests/data/community-result.input).
set(community_fixture "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/page.json")
set(community_result -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/community-result.input)
set(no_placeholder "sprite '.*' is missing")

# At the exit the server records the finish; the board shows the run's time over the level
# standing still.
twofold_app_run(App.CommunityResultShowsTheBoardWithTheRunsTime app-run-community-result-board
                -DPEER=$<TARGET_FILE:twofold_peer_run> "${community_fixture}" ${community_result}
                -DFRAMES=1640 -DSCENE=3 -DCOMPLETED=ON
                "-DMESSAGE=peer received: [^\n]*stage_start [^\n]*stage_finish [^\n]*common_finishedSidList"
                "-DNO_MESSAGE=${no_placeholder}"
                "-DEXPECT=result.shown=ON;result.time=9.23;community.isPlayNetworkMap=ON")
set_tests_properties(App.CommunityResultShowsTheBoardWithTheRunsTime PROPERTIES TIMEOUT 150)
# Its close button leaves for the community page, where the played level's detail opens again.
twofold_app_run(App.CommunityResultClosedReopensTheLevelsDetail app-run-community-result-closed
                -DPEER=$<TARGET_FILE:twofold_peer_run> "${community_fixture}" ${community_result}
                -DFRAMES=2060 -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community
                "-DMESSAGE=peer received: [^\n]*stage_finish [^\n]*stage_detail"
                "-DNO_MESSAGE=${no_placeholder}"
                "-DEXPECT=community.detail=7;community.playedSid=-1;community.isPlayNetworkMap=OFF")
set_tests_properties(App.CommunityResultClosedReopensTheLevelsDetail PROPERTIES TIMEOUT 150)
# The server refuses the finish: the waiting panel fails with its close button, and the board
# shows the time that was sent, with the failure over it.
twofold_app_run(App.CommunityResultFailedFinishShowsTheBoardWithTheLocalTime
                app-run-community-result-failed
                -DPEER=$<TARGET_FILE:twofold_peer_run>
                "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/page.json;--fault;stage_finish:1:reply:700"
                ${community_result} -DFRAMES=1640 -DSCENE=3 "-DNO_MESSAGE=${no_placeholder}"
                "-DMESSAGE=stage_finish: the finish of level 7 was not recorded"
                "-DEXPECT=result.shown=ON;result.time=9.23")
set_tests_properties(App.CommunityResultFailedFinishShowsTheBoardWithTheLocalTime
                     PROPERTIES TIMEOUT 150)
