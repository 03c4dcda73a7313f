# A new guest with 100 coins and no props plays level 7 of the community fixture: the quick-save
# prop opens the coin-props page, whose first button buys one quick save for 10 coins; the page
# stays open with the coins the server left, and the level page counts the one quick save.
twofold_app_run(App.QuickBuyBuysOneQuickSaveForItsPrice app-run-quick-buy
                -DPEER=$<TARGET_FILE:twofold_peer_run>
                "-DPEER_ARGS=--fixture;${PROJECT_SOURCE_DIR}/tests/data/community/quick-buy.json;--checkpoints;0"
                -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/quick-buy.input -DFRAMES=1300 -DSCENE=3
                "-DMESSAGE=peer received: [^\n]*stage_start[^\n]* common_buyItem"
                "-DNO_MESSAGE=common_buyItem[^\n]*common_buyItem"
                "-DEXPECT=quickBuy.shown=ON;quickBuy.coins=90;quickBuy.held=1")
set_tests_properties(App.QuickBuyBuysOneQuickSaveForItsPrice PROPERTIES TIMEOUT 180)
