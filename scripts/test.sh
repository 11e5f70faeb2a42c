#!/usr/bin/env bash
# Installs what is missing, builds with g++ (warnings are errors) and runs every test.
source "$(dirname "$0")/common.sh"

install_missing "${BASE_PACKAGES[@]}" "${VIEWER_PACKAGES[@]}"
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ -DVM_WERROR=ON
ctest --test-dir "$ROOT/build" --output-on-failure -j "$JOBS" --timeout 300
