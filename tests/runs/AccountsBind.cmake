# Accounts: the outside logins and the device binding.
target_sources(twofold_tests PRIVATE game/online/OutsideLoginTest.cpp)
