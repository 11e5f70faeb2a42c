#!/usr/bin/env bash
# Installs what is missing, builds with g++ (warnings are errors) and runs every test.
source "$(dirname "$0")/common.sh"

install_missing "${BASE_PACKAGES[@]}" "${VIEWER_PACKAGES[@]}"
build_main
ctest --test-dir "$ROOT/build" --output-on-failure -j "$JOBS" --timeout 300
