#!/usr/bin/env bash
# Installs what is missing, configures the build folder and builds everything.
#   QD_BUILD_DIR   build folder (default build)
#   QD_CMAKE_ARGS  further configure arguments, e.g. -DQD_SANITIZE=address
#   QD_JOBS        parallel jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
build_dir=${QD_BUILD_DIR:-build}
read -r -a extra <<< "${QD_CMAKE_ARGS:-}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
cmake --build "$build_dir" --parallel "${QD_JOBS:-$(nproc)}"
