# Accounts: the social network glue.
