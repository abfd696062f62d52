# Libraries the platform's parts link, each from a Debian package that
# scripts/bootstrap installs.
