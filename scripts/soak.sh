#!/usr/bin/env bash
# The sanitizer build and the soak.  Builds build-asan/ with AddressSanitizer
# and UndefinedBehaviorSanitizer, runs the project's tests there, then
# lesson-soak: every program on the headless platform under a stream of
# careless keys.  Any sanitizer report, error screen, hang, growth or program
# that ends before taking a key fails.
#   scripts/soak.sh                          what CI runs (100,000 keys a program)
#   scripts/soak.sh --keys 2000000 --seed 7  a longer soak, other keys
#   SOAK_TESTS=0 scripts/soak.sh ...         the soak alone
# Every failure (a sanitizer's report or any other crash, a hang, the error
# screen, a growth, no keys taken) leaves the failing run's keys in
# build-asan/soak-failures/ as a key script named for its program, seed, run
# and kind (replay: build-asan/bin/lesson-shots PROGRAM FILE OUT; its "# time"
# line sets the clock); the soak goes on with the other programs and names
# every failure at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON >/dev/null
cmake --build build-asan -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
if [ "${SOAK_TESTS:-1}" != 0 ]; then
  # The window test is left to the plain build: the soak's platform is the
  # headless one, and the X libraries' own allocations are not ours.
  (cd build-asan && ctest --output-on-failure -j "$(nproc)" -E window_smoke)
fi
build-asan/bin/lesson-soak --failures build-asan/soak-failures "$@"
