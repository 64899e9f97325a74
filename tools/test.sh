#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the Release build with its
# unit, window, picture, end-to-end, install and web tests (the web edition built
# with emscripten, in headless Chromium), the same tests (but the end-to-end,
# install and web ones) under AddressSanitizer and UndefinedBehaviorSanitizer,
# a short run of each fuzzer, and the model's and the equivalence tests built for
# ARM64 and run under qemu-user.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --tests
jobs=$(nproc)
targets=''

step() { printf '\n== %s\n' "$*"; }

# Builds quietly (all targets, or those in $targets) from $srcdir, the project's
# when unset; shows the log when the build fails.
build() {
    local dir=$1; shift
    mkdir -p "$dir"
    if ! { cmake -S "${srcdir:-.}" -B "$dir" "$@" &&
           cmake --build "$dir" --parallel "$jobs" ${targets:+--target $targets}; } >"$dir/build.log" 2>&1; then
        cat "$dir/build.log" >&2
        return 1
    fi
}

step "Release build and tests"
build build/test -DCMAKE_BUILD_TYPE=Release -DFLAECHE_WERROR=ON
ctest --test-dir build/test --output-on-failure -j "$jobs"

step "AddressSanitizer + UndefinedBehaviorSanitizer"
build build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLAECHE_SANITIZE=ON -DFLAECHE_BENCH=OFF -DFLAECHE_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE 'e2e|install|fuzz|web'

step "Fuzzers, briefly"
targets="canvas_fuzzer picture_fuzzer setup_fuzzer" \
    build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFLAECHE_FUZZ=ON -DFLAECHE_BENCH=OFF
ctest --test-dir build/fuzz --output-on-failure -L fuzz

step "ARM64 under qemu-user: the model's and the equivalence tests"
# There long double is a 113-bit quad, so the model computes with its software
# extended type; GoogleTest comes from Debian's sources, built with the cross compiler.
arm64=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=Release)
srcdir=/usr/src/googletest \
    build build/arm64-gtest "${arm64[@]}" -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$PWD/build/arm64-gtest/install"
cmake --install build/arm64-gtest >/dev/null
targets="model_tests equivalence_tests" \
    build build/arm64 "${arm64[@]}" -DFLAECHE_WINDOW=OFF -DFLAECHE_BENCH=OFF -DFLAECHE_WERROR=ON \
    -DGTest_DIR="$PWD/build/arm64-gtest/install/lib/cmake/GTest"
ctest --test-dir build/arm64 --output-on-failure -j "$jobs" -L 'model|equivalence'
