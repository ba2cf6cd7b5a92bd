#!/usr/bin/env bash
# Builds everything and runs every test headless, then runs each fuzz target for a bounded time
# (QUORVANE_FUZZ_SECONDS, default 30). An input that crashes a fuzz target is kept under
# tests/fuzz/regressions/<target>/, where the normal test run replays it from then on.
source "$(dirname "$0")/setup.sh"
quorvane_install
quorvane_build
ctest_log="$QUORVANE_BUILD/ctest.log"
(cd "$QUORVANE_BUILD" && ctest --output-on-failure -j "$(nproc)") | tee "$ctest_log"

fuzz_build=${QUORVANE_FUZZ_BUILD:-$QUORVANE_ROOT/build-fuzz}
CC=clang CXX=clang++ cmake -S "$QUORVANE_ROOT" -B "$fuzz_build" -G Ninja "${quorvane_options[@]}" -DQUORVANE_FUZZ=ON
cmake --build "$fuzz_build" -j "$(nproc)"
for target in unarchiver defaults_file; do
  work="$fuzz_build/corpus/$target"
  mkdir -p "$work"
  "$fuzz_build/bin/${target}_fuzz" -max_total_time="${QUORVANE_FUZZ_SECONDS:-30}" \
    -artifact_prefix="$QUORVANE_ROOT/tests/fuzz/regressions/$target/" \
    "$work" "$QUORVANE_ROOT/tests/fuzz/corpus/$target"
done

# The fuzzers' output comes last; repeat the tests' count as the closing line.
total=$(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' "$ctest_log" | tail -n 1)
failed=$(sed -n 's/.*, \([0-9]*\) tests failed out of .*/\1/p' "$ctest_log" | tail -n 1)
echo "tests: $((total - failed)) passed, $failed failed"
