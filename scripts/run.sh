#!/usr/bin/env bash
# Builds the application and opens it: the phone by default, the tablet with --tablet.
source "$(dirname "$0")/setup.sh"
quorvane_install
quorvane_build
exec "$QUORVANE_BUILD/bin/quorvane" "$@"
