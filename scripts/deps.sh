#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, and nothing
# when they are all there already.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config
    qt6-base-dev qt6-image-formats-plugins libqt6sql6-sqlite libqt6sql6-psql
    libxkbcommon-dev libgl-dev
    libpugixml-dev libexiv2-dev libpolyclipping-dev libcgal-dev libgmp-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    postgresql sqlite3 xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages; run as root:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
