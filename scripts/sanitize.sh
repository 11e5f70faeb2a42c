#!/usr/bin/env bash
# Builds the tests with clang under AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
source "$(dirname "$0")/common.sh"

install_missing "${BASE_PACKAGES[@]}"
configure_and_build "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DVM_WERROR=ON \
    -DVM_SANITIZE=ON -DVM_BUILD_VIEWER=OFF -DVM_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$ROOT/build-asan" --output-on-failure -j "$JOBS" --timeout 600
