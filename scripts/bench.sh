#!/usr/bin/env bash
# Builds the benchmarks in Release in a folder of their own (QUORVANE_BENCH_BUILD, default
# build-bench) and runs them; arguments go to Google Benchmark, e.g. --benchmark_filter=keystroke.
source "$(dirname "$0")/setup.sh"
quorvane_packages+=(libbenchmark-dev)
quorvane_install
QUORVANE_BUILD=${QUORVANE_BENCH_BUILD:-$QUORVANE_ROOT/build-bench}
quorvane_build -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=ON
exec "$QUORVANE_BUILD/bin/quorvane_bench" "$@"
