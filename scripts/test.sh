#!/usr/bin/env bash
# Builds everything and runs every test headless, then runs each fuzz target for a bounded time
# (QUORVANE_FUZZ_SECONDS, default 30). An input that crashes a fuzz target is kept under
# tests/fuzz/regressions/<target>/, where the normal test run replays it from then on.
source "$(dirname "$0")/setup.sh"
quorvane_install
quorvane_build
(cd "$QUORVANE_BUILD" && ctest --output-on-failure -j "$(nproc)")

fuzz_build=${QUORVANE_FUZZ_BUILD:-$QUORVANE_ROOT/build-fuzz}
CC=clang CXX=clang++ cmake -S "$QUORVANE_ROOT" -B "$fuzz_build" -G Ninja -DQUORVANE_FUZZ=ON
cmake --build "$fuzz_build" -j "$(nproc)"
for target in unarchiver defaults_file; do
  work="$fuzz_build/corpus/$target"
  mkdir -p "$work"
  "$fuzz_build/bin/${target}_fuzz" -max_total_time="${QUORVANE_FUZZ_SECONDS:-30}" \
    -artifact_prefix="$QUORVANE_ROOT/tests/fuzz/regressions/$target/" \
    "$work" "$QUORVANE_ROOT/tests/fuzz/corpus/$target"
done
