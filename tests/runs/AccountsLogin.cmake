# Accounts: the account logins, registration and the credentials.
