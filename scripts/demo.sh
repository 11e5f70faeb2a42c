#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the demo host.
# Arguments are passed to the demo (try --help).
source "$(dirname "$0")/common.sh"

install_missing "${BASE_PACKAGES[@]}" "${VIEWER_PACKAGES[@]}"
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++
if [ ! -x "$ROOT/build/demo/vandrelmark_demo" ]; then
    echo "==> everything is built; the demo host is not part of this build yet."
    exit 0
fi
exec "$ROOT/build/demo/vandrelmark_demo" "$@"
