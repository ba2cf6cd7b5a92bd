#!/usr/bin/env bash
# Builds the benchmarks in Release in a folder of their own (QUORVANE_BENCH_BUILD, default
# build-bench) and runs them on a virtual X display, as on a desktop; with QT_QPA_PLATFORM set
# (offscreen, say) they run on that platform instead. Arguments go to Google Benchmark, e.g.
# --benchmark_filter=keystroke.
source "$(dirname "$0")/setup.sh"
quorvane_packages+=(libbenchmark-dev xvfb xauth)
quorvane_install
QUORVANE_BUILD=${QUORVANE_BENCH_BUILD:-$QUORVANE_ROOT/build-bench}
quorvane_build -DCMAKE_BUILD_TYPE=Release -DQUORVANE_TESTS=OFF -DQUORVANE_BENCH=ON
bench="$QUORVANE_BUILD/bin/quorvane_bench"
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec "$bench" "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$bench" "$@"
