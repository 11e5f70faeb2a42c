# Shared by the set-up scripts: the packages a build needs and how to get them.
# Sourced, not run.

set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 4)"

BASE_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
               clang libclang-rt-14-dev)
VIEWER_PACKAGES=(qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins xvfb xauth fonts-dejavu-core
                 fonts-wqy-microhei)

# install_missing PKG...: apt-get install whatever of PKG is not installed yet.
install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "==> installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    if [ ! -e /tmp/.vandrelmark-apt-updated ]; then
        $sudo apt-get update -q && touch /tmp/.vandrelmark-apt-updated
    fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure_and_build DIR [CMAKE-ARGS...]: configure DIR with Ninja if needed, then build everything.
configure_and_build() {
    local dir="$1"; shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$JOBS"
}

# build_main: the build both front-door commands share, in build/ (g++, warnings are errors).
build_main() {
    configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ -DVM_WERROR=ON
}
