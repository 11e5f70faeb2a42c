#!/usr/bin/env bash
# Builds every libFuzzer target with clang and runs each for a bounded time (FUZZ_SECONDS, default 60).
# Fails on any crash, leak or timeout.
source "$(dirname "$0")/common.sh"

install_missing "${BASE_PACKAGES[@]}"
configure_and_build "$ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVM_FUZZ=ON -DVM_BUILD_VIEWER=OFF -DVM_BUILD_BENCH=OFF -DVM_BUILD_TESTS=OFF
seconds="${FUZZ_SECONDS:-60}"
shopt -s nullglob
targets=("$ROOT"/build-fuzz/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
    echo "==> no fuzz targets yet"
    exit 0
fi
pids=()
for t in "${targets[@]}"; do
    name="$(basename "$t")"
    corpus="$ROOT/build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    seeds=()
    [ -d "$ROOT/fuzz/seeds/$name" ] && seeds=("$ROOT/fuzz/seeds/$name")
    echo "==> $name for ${seconds}s"
    "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=1 "$corpus" "${seeds[@]}" >"$ROOT/build-fuzz/$name.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
        echo "==> $(basename "${targets[$i]}") FAILED"; tail -n 60 "$ROOT/build-fuzz/$(basename "${targets[$i]}").log"
        status=1
    fi
done
exit $status
