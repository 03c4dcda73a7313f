# Accounts: the outside logins and the device binding.
