# Gifts for level 7 of the peer's community fixture from its detail, by a new guest with 100
# coins (see tests/data/community-gift.input): the dialog of the third gift counts two for 10
# coins; Send gives the level a fourth giver; the seventh gift at two costs 200 and sends nothing.
set(gift_fixture "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/page.json")
set(gift_input -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/community-gift.input)
foreach(phase IN ITEMS counted sent short)
    if(phase STREQUAL "counted")
        set(checks -DFRAMES=1140 "-DEXPECT=gift.panel=ON;gift.cost=10;community.detail=7")
    elseif(phase STREQUAL "sent")
        set(checks -DFRAMES=1240 "-DEXPECT=gift.panel=OFF;gift.cost=null;community.detail=7;community.givers=4"
            "-DMESSAGE=peer received: [^\n]*stage_actionReward stage_detail")
    else()
        set(checks -DFRAMES=1500 "-DEXPECT=gift.panel=ON;gift.cost=200;community.givers=4"
            "-DNO_MESSAGE=stage_actionReward [^\n]*stage_actionReward")
    endif()
    twofold_app_run(App.GiftSentFromTheDetail-${phase} app-run-gift-${phase}
                    -DPEER=$<TARGET_FILE:twofold_peer_run> "${gift_fixture}" ${gift_input}
                    -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community
                    "-DNO_MESSAGE=sprite '.*' is missing" ${checks})
    set_tests_properties(App.GiftSentFromTheDetail-${phase} PROPERTIES TIMEOUT 120)
endforeach()
