#!/usr/bin/env bash
# Renews README's pictures: builds, then runs every docs/*.txt script in the demo offscreen from docs/,
# where each script's screenshot steps write their PNG files.
source "$(dirname "$0")/common.sh"

install_missing "${BASE_PACKAGES[@]}" "${VIEWER_PACKAGES[@]}"
build_main
cd "$ROOT/docs"
end="$(mktemp -d)"
trap 'rm -rf "$end"' EXIT
for script in *.txt; do
    echo "==> $script"
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
        "$ROOT/build/demo/vandrelmark_demo" --script "$script" --screenshot "$end/last.png" >/dev/null
done
