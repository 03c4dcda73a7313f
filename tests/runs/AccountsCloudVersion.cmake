# Accounts: cloud save, the version check and anti-addiction.
target_sources(twofold_tests PRIVATE game/online/CloudSaveTest.cpp game/online/VersionCheckTest.cpp
                                     game/online/AntiAddictionTest.cpp)
# A server that allows only far newer clients: after its login the community run asks for the
# oldest allowed version, is told to update and quits ten seconds later, long before its frames
# are run ("QuitGame2" is the quit's last line), with status 0.
twofold_app_run(App.AccountOutdatedClientQuits app-run-account-outdated
                -DPEER=$<TARGET_FILE:twofold_peer_run> -DCOMMUNITY_MAP=7
                "-DPEER_ARGS=--min-version;force_update_v99"
                -DLEVEL=${PROJECT_SOURCE_DIR}/tests/data/community-level.json -DFRAMES=3000
                "-DMESSAGE=ForceVersionWrong.*QuitGame2")
set_tests_properties(App.AccountOutdatedClientQuits PROPERTIES TIMEOUT 180)
