#!/usr/bin/env bash
# Builds everything and runs every test headless.
source "$(dirname "$0")/setup.sh"
quorvane_install
quorvane_build
cd "$QUORVANE_BUILD"
ctest --output-on-failure -j "$(nproc)"
