# Accounts: cloud save, the version check and anti-addiction.
