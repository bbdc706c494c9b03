#!/usr/bin/env bash
# Builds the suite with clang under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer in build-sanitize/ and runs every test there, with the
# same servers as the test command. Arguments go to ctest (e.g. -L engine).
set -euo pipefail
cd "$(dirname "$0")/.."

export CC=clang CXX=clang++
export QD_BUILD_DIR=build-sanitize
export QD_CMAKE_ARGS="-DQD_SANITIZE=address,undefined"
# Allocation failures are answered with null, as the tests of refused
# oversized pictures expect of the system allocator.
export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec bash scripts/test.sh "$@"
