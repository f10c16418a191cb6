#!/usr/bin/env bash
# The module's jobs on a Debian 12 machine:
#   ./run.sh run    install what is missing, build, play the sample session through imhost
#   ./run.sh test   install what is missing, build, run the tests on a normal and on a sanitizer build,
#                   then the fuzz targets
#   ./run.sh fuzz   install what is missing, build the fuzz targets with clang and run each for
#                   FUZZ_SECONDS (default 20) on all cores; any report fails the run
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config git ccache
          qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite
          libjsoncpp-dev libsodium-dev libsqlite3-dev libsqlcipher-dev libssl-dev zlib1g-dev sqlite3
          fonts-dejavu-core shared-mime-info
          clang libclang-rt-14-dev llvm-14)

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

# Each fuzz target of tests/fuzz (one per corpus folder) for a bounded time,
# forked over all cores. New inputs go to build/fuzz/work, crashes to
# build/fuzz/artifacts; a crash's input belongs in the target's corpus folder
# once its bug is fixed.
fuzz() {
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRIENDMGR_FUZZ=ON >/dev/null
    cmake --build build/fuzz --parallel "$(nproc)" --target fuzzers
    local seconds=${FUZZ_SECONDS:-20} failed=0
    export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ] && export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
    mkdir -p build/fuzz/artifacts
    for corpus in tests/fuzz/corpus/*/; do
        local name work log
        name=$(basename "$corpus")
        work=build/fuzz/work/$name
        log=build/fuzz/$name.log
        mkdir -p "$work"
        if build/fuzz/tests/fuzz/fuzz_"$name" -fork="$(nproc)" -max_total_time="$seconds" -timeout=10 \
               -rss_limit_mb=2048 -ignore_ooms=0 -ignore_timeouts=0 -ignore_crashes=0 \
               -artifact_prefix=build/fuzz/artifacts/"$name"- "$work" "$corpus" >"$log" 2>&1; then
            echo "fuzz $name: $(grep -o '^#[0-9]*' "$log" | tail -n 1 | tr -d '#') executions in ${seconds}s, no report"
        else
            echo "fuzz $name: FAILED, see $log and build/fuzz/artifacts/$name-*" >&2
            grep -E 'ERROR|SUMMARY|property broken' "$log" | head -n 5 >&2 || true
            failed=1
        fi
    done
    return $failed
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
    fuzz
    ;;
fuzz)
    install_packages
    fuzz
    ;;
*)
    echo "usage: $0 run|test|fuzz" >&2
    exit 2
    ;;
esac
