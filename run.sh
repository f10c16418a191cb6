#!/usr/bin/env bash
# The module's two jobs on a Debian 12 machine:
#   ./run.sh run    install what is missing, build, play the sample session through imhost
#   ./run.sh test   install what is missing, build, run the tests on a normal and on a sanitizer build
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config git ccache
          qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite
          libjsoncpp-dev libsodium-dev libsqlite3-dev libsqlcipher-dev libssl-dev sqlite3
          fonts-dejavu-core shared-mime-info)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {   # build <folder> [cmake options]
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

case "${1:-}" in
run)
    install_packages
    build build/normal
    data=$(mktemp -d)
    build/normal/host/imhost --library build/normal/plugin/libFriendMgrPlugin.so \
        --data "$data" --events host/sessions/sample.session
    ;;
test)
    install_packages
    build build/normal
    (cd build/normal && ctest --output-on-failure --parallel "$(nproc)")
    build build/sanitize -DFRIENDMGR_SANITIZE=ON
    (cd build/sanitize && ctest --output-on-failure --parallel "$(nproc)")
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
