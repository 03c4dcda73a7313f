# Comments on level 7 of the peer's community fixture, written, answered and deleted by a new
# guest (see tests/data/community-comment.input): four comments, five after the written one, six
# after the answer (which carries the answered comment's id), five after the deletion; the three
# best times beside them.
set(comment_fixture "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/page.json")
set(comment_input -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/community-comment.input)
foreach(phase IN ITEMS listed written answered deleted)
    if(phase STREQUAL "listed")
        set(frames 990)
        set(expect "community.detail=7;community.detailTab=1;community.comments=4;community.records=3;community.at_cid=0")
        set(checks "")
    elseif(phase STREQUAL "written")
        set(frames 1060)
        set(expect "community.detail=7;community.comments=5;community.at_cid=0")
        set(checks "")
    elseif(phase STREQUAL "answered")
        set(frames 1150)
        set(expect "community.detail=7;community.comments=6;community.at_cid=4")
        set(checks "")
    else()
        set(frames 1250)
        set(expect "community.detail=7;community.comments=5")
        set(checks "-DMESSAGE=peer received: [^\n]*stage_addComment [^\n]*stage_addComment [^\n]*stage_deleteComment")
    endif()
    twofold_app_run(App.CommentsWrittenAnsweredAndDeleted-${phase} app-run-comments-${phase}
                    -DPEER=$<TARGET_FILE:twofold_peer_run> "${comment_fixture}" ${comment_input}
                    -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community
                    "-DNO_MESSAGE=sprite '.*' is missing" -DFRAMES=${frames} "-DEXPECT=${expect}" ${checks})
    set_tests_properties(App.CommentsWrittenAnsweredAndDeleted-${phase} PROPERTIES TIMEOUT 120)
endforeach()
