# The community page against the peer's community fixture, as a new guest plays it.
set(community_fixture "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/page.json")
set(community_browse -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/community-browse.input)
set(no_placeholder "sprite '.*' is missing")

# After the pulls on the all-levels tab (see the input): every one of the 45 levels has its
# cover, the order's end is reached, and only one page beyond the first was asked for.
twofold_app_run(App.CommunityPagePullsShowEveryLevelAndAskOnePageMore app-run-community-pulls
                -DPEER=$<TARGET_FILE:twofold_peer_run> "${community_fixture}" ${community_browse}
                -DFRAMES=890 -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community
                "-DMESSAGE=peer received: [^\n]*stage_listAll@96"
                "-DNO_MESSAGE=${no_placeholder}|stage_listAll@96[^\n]*stage_listAll@96"
                "-DEXPECT=community.tab=5;community.slots=45;community.endReached=ON;community.panel.state=hidden")
set_tests_properties(App.CommunityPagePullsShowEveryLevelAndAskOnePageMore PROPERTIES TIMEOUT 120)
# Then level 7's cover, its detail and Play: the level runs, asked for by its detail, its data
# and its start.
twofold_app_run(App.CommunityPagePlaysTheLevelOfItsDetail app-run-community-play
                -DPEER=$<TARGET_FILE:twofold_peer_run> "${community_fixture}" ${community_browse}
                -DFRAMES=1200 -DSCENE=3
                "-DMESSAGE=peer received: [^\n]*stage_detail [^\n]*GET /files/level-7 [^\n]*stage_start"
                "-DNO_MESSAGE=${no_placeholder}"
                "-DEXPECT=community.playedSid=7;community.isPlayNetworkMap=ON")
set_tests_properties(App.CommunityPagePlaysTheLevelOfItsDetail PROPERTIES TIMEOUT 120)
# The followed-authors tab answered 500: its panel fails with its close button; closed, the
# history tab fills from the server.
foreach(phase IN ITEMS followed history)
    if(phase STREQUAL "followed")
        set(frames 590)
        set(expect "community.tab=2;community.slots=0;community.panel.state=failed;community.panel.closeButton=ON")
        set(checks "")
    else()
        set(frames 760)
        set(expect "community.tab=4;community.slots=2;community.panel.state=hidden")
        set(checks "")
    endif()
    twofold_app_run(App.CommunityPageTabFailsWithItsCloseButton-${phase}
                    app-run-community-fails-${phase}
                    -DPEER=$<TARGET_FILE:twofold_peer_run>
                    "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/page.json;--fault;stage_followed:1:reply:500"
                    -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/community-followed-fails.input
                    -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community "-DNO_MESSAGE=${no_placeholder}"
                    -DFRAMES=${frames} "-DEXPECT=${expect}" ${checks})
    set_tests_properties(App.CommunityPageTabFailsWithItsCloseButton-${phase}
                         PROPERTIES TIMEOUT 120)
endforeach()
