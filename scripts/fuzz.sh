#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan in build-fuzz/
# and runs each for the given number of seconds, starting from its corpus.
#   scripts/fuzz.sh <seconds> [target...]     (default: every target)
# New inputs found go to build-fuzz/corpus/<target>/; crashes to
# build-fuzz/crashes/<target>/. Copy a crash into fuzz/<target>/corpus/ once
# it is mended, so the test command replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: scripts/fuzz.sh <seconds> [target...]}
shift || true

bash scripts/deps.sh
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link -g -O1"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQD_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    for dir in fuzz/*/; do
        [[ -f "$dir/CMakeLists.txt" ]] && targets+=("$(basename "$dir")")
    done
fi
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
    echo "== fuzz_$t for ${seconds}s"
    build-fuzz/bin/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="build-fuzz/crashes/$t/" \
        "build-fuzz/corpus/$t" "fuzz/$t/corpus" || status=1
done
exit $status
