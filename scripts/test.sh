#!/usr/bin/env bash
# Builds everything and runs every test. Starts a throwaway PostgreSQL cluster
# for the server database kind and removes it again, also when tests fail.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh

source scripts/pg-cluster.sh
pg_cluster_start
trap pg_cluster_stop EXIT

cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
