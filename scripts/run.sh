#!/usr/bin/env bash
# Builds the suite and starts the base application (under xvfb-run when there
# is no display).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh

program=build/bin/quiro-dariz
if [[ ! -x "$program" ]]; then
    echo "The base application is not built yet. Built programs and libraries:"
    find build/bin build/lib -maxdepth 1 -type f \( -perm -u+x -o -name '*.so' \) \
        ! -name '*_test_*' ! -name 'bench_*' -printf '  %p\n' 2>/dev/null | sort
    exit 0
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
