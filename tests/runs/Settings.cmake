# The settings page and the version notice.
target_sources(twofold_tests PRIVATE game/frontend/UIPageSettingPhoneTest.cpp)

# The settings page with no server (tests/data/settings.input), English as the system language:
# the music at 40, the language switched once, the delete confirmation dropped by closing and
# reopening; the close button saved the music, which the next start reads back. Then the upload
# of a binding without its account id: the broken-binding text, nothing sent.
set(settings_run -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/settings.input
                 -DDATA=${PROJECT_SOURCE_DIR}/tests/data/settings-bound-data -DSCENE=2)
twofold_app_run(App.Settings app-run-settings ${settings_run} -DFRAMES=600 -DPAGE=settings
                "-DNO_MESSAGE=sprite '.*' is missing"
                "-DEXPECT=settings.shown=ON;settings.language=1;settings.musicVol=40;settings.deleteConfirm=OFF")
twofold_app_run(App.SettingsSaved app-run-settings-saved ${settings_run} -DFRAMES=600
                -DTHEN_FRAMES=240 "-DEXPECT=settings.musicVol=40;settings.language=1")
twofold_app_run(App.SettingsBrokenBinding app-run-settings-broken ${settings_run} -DFRAMES=760
                -DPAGE=settings
                "-DEXPECT=settings.tip=数据异常,请重启后重新绑定此账号;account.bindType=0"
                "-DNO_MESSAGE=account_processUpload|sprite '.*' is missing")
set_tests_properties(App.Settings App.SettingsSaved App.SettingsBrokenBinding PROPERTIES
                     ENVIRONMENT "LC_ALL=en_US.UTF-8" TIMEOUT 150)
