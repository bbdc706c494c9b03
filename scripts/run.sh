#!/usr/bin/env bash
# Builds the suite and starts the base application (under xvfb-run when there
# is no display); "run.sh ovista [file]" starts the measuring engine's own
# program instead, on a picture or engine project file when one is given.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh

program=build/bin/quiro-dariz
if [[ "${1:-}" == "ovista" ]]; then
    shift
    program=build/bin/ovista
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$program" "$@"
fi
exec "$program" "$@"
