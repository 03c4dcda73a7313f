# Accounts: the account logins, registration and the credentials.
target_sources(twofold_tests PRIVATE game/online/NetworkControllerAccountTest.cpp
                                     game/content/GameDataCredentialsTest.cpp)

# A Google Play device an earlier install left registered (its account id and password in the
# plain settings file) opens a community level: it logs in with its account, never as a guest,
# then asks for the oldest allowed version; the run is the account's, and the id has left the
# plain file for the credential store.
twofold_app_run(App.AccountRegisteredDeviceLogsIn app-run-account-registered
                -DPEER=$<TARGET_FILE:twofold_peer_run> -DCOMMUNITY_MAP=7
                "-DPEER_ARGS=--account;GP_GP_42"
                -DLEVEL=${PROJECT_SOURCE_DIR}/tests/data/community-level.json
                -DDATA=${PROJECT_SOURCE_DIR}/tests/data/registered-data
                -DFRAMES=10 -DSCENE=3
                "-DMESSAGE=peer received: login_user [^\n]*login_clientVersion"
                "-DNO_MESSAGE=login_guest"
                "-DEXPECT=account.uid=1001;account.bindType=5"
                "-DABSENT=settings.json:GP_GP_42")
set_tests_properties(App.AccountRegisteredDeviceLogsIn PROPERTIES TIMEOUT 180)
