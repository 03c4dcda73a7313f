# Accounts: the social network glue.
target_sources(twofold_tests PRIVATE game/online/FacebookHelperTest.cpp)
