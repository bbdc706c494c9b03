#!/usr/bin/env bash
# Builds everything and runs every test. Starts a throwaway PostgreSQL cluster
# for the server database kind and local FTPS and HTTPS servers for the
# downloads, and removes them again, also when tests fail.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh

source scripts/pg-cluster.sh
source scripts/update-servers.sh
trap 'pg_cluster_stop; update_servers_stop' EXIT
pg_cluster_start
update_servers_start

cd "${QD_BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
