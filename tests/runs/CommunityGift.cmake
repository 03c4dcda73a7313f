# Gifts for level 7 of the peer's community fixture from its detail, by a new guest with 100
# coins (see tests/data/community-gift.input): the dialog of the third gift counts two for 10
# coins; Send gives the level a fourth giver; the seventh gift at two costs 200 and sends nothing.
set(gift_fixture "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/page.json")
set(gift_input -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/community-gift.input)
foreach(phase IN ITEMS counted sent short)
    if(phase STREQUAL "counted")
        set(frames 1140)
        set(expect "gift.panel=ON;gift.cost=10;community.detail=7;community.givers=3")
        set(journal "-DNO_MESSAGE=sprite '.*' is missing|stage_actionReward")
    elseif(phase STREQUAL "sent")
        set(frames 1240)
        set(expect "gift.panel=OFF;community.detail=7;community.givers=4")
        set(journal "-DMESSAGE=peer received: [^\n]*stage_actionReward [^\n]*stage_detail")
    else()
        set(frames 1500)
        set(expect "gift.panel=ON;gift.cost=200;community.detail=7;community.givers=4")
        set(journal "-DNO_MESSAGE=sprite '.*' is missing|stage_actionReward [^\n]*stage_actionReward")
    endif()
    twofold_app_run(App.GiftSentFromTheDetail-${phase} app-run-gift-${phase}
                    -DPEER=$<TARGET_FILE:twofold_peer_run> "${gift_fixture}" ${gift_input}
                    -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community -DFRAMES=${frames}
                    "-DEXPECT=${expect}" "${journal}")
    set_tests_properties(App.GiftSentFromTheDetail-${phase} PROPERTIES TIMEOUT 120)
endforeach()
