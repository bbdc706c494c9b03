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
# clang 14's LeakSanitizer misreads the dynamic TLS of a library that is
# loaded later with dlopen (libjpeg, which Qt's JPEG plug-in brings in): its
# tracer then crashes at exit ("Tracer caught signal 11", "LeakSanitizer has
# encountered a fatal error") in every test that read or wrote a JPEG.
# Loaded at start, the library's TLS is part of the static block, which it
# reads right.
jpeg=$( (ldconfig -p 2>/dev/null || true) | awk '/libjpeg\.so\.62 .*x86-64/ {print $NF}' | head -n 1)
[[ -n "$jpeg" ]] && export LD_PRELOAD="$jpeg${LD_PRELOAD:+:$LD_PRELOAD}"
exec bash scripts/test.sh "$@"
