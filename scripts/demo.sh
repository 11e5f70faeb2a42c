#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the demo host.
# Arguments are passed to the demo (try --help).
source "$(dirname "$0")/common.sh"

install_missing "${BASE_PACKAGES[@]}" "${VIEWER_PACKAGES[@]}"
build_main
exec "$ROOT/build/demo/vandrelmark_demo" "$@"
