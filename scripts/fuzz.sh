#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan in build-fuzz/
# and runs each for the given number of seconds, starting from its corpus.
#   scripts/fuzz.sh <seconds> [target...]     (default: every target)
# Seconds 0 only builds (QD_JOBS parallel jobs, default 3).
# QD_FUZZ_NO_BUILD=1 runs what is built, so that several runs can share one
# build at the same time.
# Inputs are cut at QD_FUZZ_MAX_LEN bytes (64 KiB), so large seeds stay fast.
# New inputs found go to build-fuzz/corpus/<target>/; crashes to
# build-fuzz/crashes/<target>/. Copy a crash into fuzz/<target>/corpus/ once
# it is mended, so the test command replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: scripts/fuzz.sh <seconds> [target...]}
shift || true

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    for dir in fuzz/*/; do
        [[ -f "$dir/CMakeLists.txt" ]] && targets+=("$(basename "$dir")")
    done
fi

if [[ "${QD_FUZZ_NO_BUILD:-0}" != 1 ]]; then
    bash scripts/deps.sh
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link -g -O1"
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQD_FUZZ=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
    # The machine is shared: keep to the project's parallelism.
    cmake --build build-fuzz --target "${targets[@]/#/fuzz_}" -- -j "${QD_JOBS:-3}"
fi
[[ "$seconds" == 0 ]] && exit 0

export QT_QPA_PLATFORM=offscreen
# The leaks of system libraries that the sanitized test run suppresses.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
for t in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
    echo "== fuzz_$t for ${seconds}s"
    build-fuzz/bin/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -max_len="${QD_FUZZ_MAX_LEN:-65536}" -artifact_prefix="build-fuzz/crashes/$t/" \
        "build-fuzz/corpus/$t" "fuzz/$t/corpus" || status=1
done
exit $status
