#!/usr/bin/env bash
# Builds the suite and starts the base application (under xvfb-run when there
# is no display).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh

program=build/bin/quiro-dariz
if [[ ! -x "$program" ]]; then
    echo "The base application is not built yet. Deliverables built so far:"
    for built in build/bin/quiro-dariz build/bin/quillform build/bin/lumora build/lib/libtagpeek.so; do
        [[ -e "$built" ]] && echo "  $built"
    done
    exit 0
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
