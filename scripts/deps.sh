#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, and nothing
# when they are all there already.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config
    qt6-base-dev qt6-image-formats-plugins libqt6sql6-sqlite libqt6sql6-psql
    qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin
    libxkbcommon-dev libgl-dev
    libpugixml-dev libexiv2-dev libpolyclipping-dev libcgal-dev libgmp-dev
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    libsqlite3-dev libpq-dev
    libxlsxwriter-dev libarchive-dev
    qt6-pdf-dev
    postgresql sqlite3 xvfb xauth
    imagemagick exiv2 libvips-tools img2pdf
    qt6-translations-l10n adwaita-icon-theme
    libcurl4-openssl-dev python3-pyftpdlib python3-openssl openssl curl
    qt6-multimedia-dev libgif-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libopencv-dev
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        as_root=(sudo -n)
    else
        echo "Missing packages; run as root:" >&2
        echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
fi

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
