# A level made in the editor and published, against the peer's my-levels fixture, whose first new
# guest owns two published levels and a draft (see tests/data/publish-level.input).
set(publish_fixture "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/mine.json")
set(publish_input ${PROJECT_SOURCE_DIR}/tests/data/publish-level.input)
set(publish_missing "sprite '.*' is missing")

# Published after its test play: the record and the cover go up, the level is created and
# published with the server's time, the device keeps no pending upload, and the community page
# shows the guest's levels with the new one among the published.
twofold_app_run(App.PublishUploadsCreatesAndPublishesTheLevel app-run-publish
                -DPEER=$<TARGET_FILE:twofold_peer_run> "${publish_fixture}"
                -DINPUT=${publish_input} -DFRAMES=2000 -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community
                "-DMESSAGE=peer received: [^\n]*common_uploadTxt [^\n]*common_uploadImg [^\n]*mystage_create [^\n]*common_timeNow [^\n]*mystage_publish [^\n]*mystage_list"
                "-DNO_MESSAGE=${publish_missing}"
                "-DEXPECT=editorSave.cached=OFF;community.myLevels.published=3;community.myLevels.tab=published")
set_tests_properties(App.PublishUploadsCreatesAndPublishesTheLevel PROPERTIES TIMEOUT 180)
# Then withdrawn from the guest's levels after Sure, and a draft deleted after Sure: two
# published levels and one draft are left.
twofold_app_run(App.PublishedLevelIsWithdrawnAndADraftDeleted app-run-publish-withdrawn
                -DPEER=$<TARGET_FILE:twofold_peer_run> "${publish_fixture}"
                -DINPUT=${publish_input} -DFRAMES=2400 -DSCENE=2 -DSCENE_ONLY=ON -DPAGE=community
                "-DMESSAGE=peer received: [^\n]*mystage_publish [^\n]*mystage_list [^\n]*mystage_recall [^\n]*mystage_list [^\n]*mystage_delete [^\n]*mystage_list"
                "-DNO_MESSAGE=${publish_missing}"
                "-DEXPECT=editorSave.cached=OFF;community.myLevels.published=2;community.myLevels.drafts=1;community.myLevels.deleteMode=OFF")
set_tests_properties(App.PublishedLevelIsWithdrawnAndADraftDeleted PROPERTIES TIMEOUT 180)

# The first cover upload fails: the prompt asks to try again, and its OK (tapped once the prompt
# shows) sends the cover again; the level is then created and published as before. The input is
# the one above with that tap, before its lines for the player's levels.
file(READ ${publish_input} publish_retry_text)
string(REPLACE "# My levels:"
               "# The prompt after the failed cover upload: OK.\n1760 touch 0 down 218 -130\n1762 touch 0 up 218 -130\n# My levels:"
               publish_retry_text "${publish_retry_text}")
set(publish_retry_input ${CMAKE_CURRENT_BINARY_DIR}/publish-level-cover-retry.input)
file(WRITE ${publish_retry_input} "${publish_retry_text}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${publish_input})
twofold_app_run(App.PublishAsksAgainWhenTheCoverUploadFails app-run-publish-cover-retry
                -DPEER=$<TARGET_FILE:twofold_peer_run>
                "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/mine.json;--fault;common_uploadImg:1:reply:500"
                -DINPUT=${publish_retry_input} -DFRAMES=2000 -DSCENE=2 -DSCENE_ONLY=ON
                -DPAGE=community
                "-DMESSAGE=peer received: [^\n]*common_uploadTxt [^\n]*common_uploadImg common_uploadImg [^\n]*mystage_create [^\n]*common_timeNow [^\n]*mystage_publish [^\n]*mystage_list"
                "-DNO_MESSAGE=${publish_missing}|common_uploadImg common_uploadImg common_uploadImg"
                "-DEXPECT=editorSave.cached=OFF;community.myLevels.published=3;community.myLevels.tab=published")
set_tests_properties(App.PublishAsksAgainWhenTheCoverUploadFails PROPERTIES TIMEOUT 180)
