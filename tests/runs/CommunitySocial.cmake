# The social dialogs of the community page against the peer's social fixture, cut by frames from
# one recorded round (see tests/data/community-social.input): a player found by id and followed,
# the friends dialog again, another author's profile, the own profile's edits (a refused name
# comes back), a reply notice opening its level on the comments, mail collected, the rank boards.
set(social_fixture "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/social.json")
set(social_input -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/community-social.input)
# Between two requests the peer may have served pictures.
set(g "( GET [^ \n]+)*")
foreach(phase IN ITEMS followed friends author refused named notices mail ranks)
    set(message "")
    if(phase STREQUAL "followed")
        set(checks -DFRAMES=720 "-DEXPECT=community.profile.other=2002;community.profile.follow=cancel;community.profile.fans=1;community.panel.type=FOLLOW_PLAYER;community.panel.state=hidden")
        set(message "-DMESSAGE=peer received: [^\n]*common_getPlayerInfo${g} common_followPlayer${g} stage_followed${g} common_followedAndFriendsList${g} common_friendUpdates")
    elseif(phase STREQUAL "friends")
        set(checks -DFRAMES=830 "-DEXPECT=community.friends.followed=2;community.friends.friends=1;community.friends.news=2;community.friends.friendsNews=1;community.friends.tab=followed")
    elseif(phase STREQUAL "author")
        set(checks -DFRAMES=930 "-DEXPECT=community.profile.other=3;community.profile.follow=add;community.profile.own=OFF")
    elseif(phase STREQUAL "refused")
        # The gender is sent once; the refused name is sent and the old one comes back.
        set(checks -DFRAMES=1200 "-DEXPECT=community.profile.own=ON;community.profile.name=Guest1001;community.profile.gender=Male;community.panel.type=MODIFY_USERINFO;community.panel.state=failed;community.panel.closeButton=ON;community.panel.text=未通过敏感词检测")
        set(message "-DMESSAGE=peer received: [^\n]*common_getPlayerInfo${g} common_getMyInfo${g} common_modifyUser${g} common_getMyInfo${g} common_modifyUser${g}\n")
    elseif(phase STREQUAL "named")
        set(checks -DFRAMES=1320 "-DEXPECT=community.profile.name=Robin;community.profile.gender=Male;community.panel.state=hidden")
    elseif(phase STREQUAL "notices")
        set(checks -DFRAMES=1520 "-DEXPECT=community.notices.reply=3;community.notices.like=2;community.notices.redReply=OFF;community.notices.redGift=ON;community.notices.achievements.0=10;community.notices.achievements.1=14;community.notices.achievements.2=15;community.notices.achievements.3=16;community.detail=46;community.detailTab=1")
        set(message "-DMESSAGE=peer received: [^\n]*common_gotNotifies${g} common_gotNotifies${g} common_gotNotifies${g} stage_detail")
    elseif(phase STREQUAL "mail")
        set(checks -DFRAMES=1760 "-DEXPECT=community.mail.open=ON;community.mail.rows=3;community.mail.unread=1;community.mail.red=ON;community.detail=0")
        set(message "-DMESSAGE=peer received: [^\n]*common_mailGetAttach${g} common_mailGetAll${g} common_mails")
    else()
        set(checks -DFRAMES=1950 "-DEXPECT=community.tab=1;community.ranks.rich=100;community.ranks.score=100;community.ranks.myRich=100+;community.ranks.myScore=3;community.panel.state=hidden")
        set(message "-DMESSAGE=peer received: [^\n]*common_getRankRich${g} common_getRankScore")
    endif()
    twofold_app_run(App.SocialDialogs-${phase} app-run-social-${phase}
                    -DPEER=$<TARGET_FILE:twofold_peer_run> "${social_fixture}" ${social_input}
                    -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community
                    "-DNO_MESSAGE=sprite '.*' is missing" ${checks} ${message})
    set_tests_properties(App.SocialDialogs-${phase} PROPERTIES TIMEOUT 150)
endforeach()
