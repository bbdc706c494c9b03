#!/usr/bin/env bash
# Makes test photographs for the picture import benchmark and by-hand runs:
#   bench/make_photos.sh <folder> [count] [width] [height] [mixed|jpeg]
# Every fourth picture is a portrait, every fourth (shifted by one) carries
# EXIF orientation 6, every fourth (shifted by two) is a PNG (a landscape
# JPEG with "jpeg"); the rest are landscape JPEGs. Needs ImageMagick and
# exiv2.
set -euo pipefail

folder=${1:?folder}
count=${2:-300}
width=${3:-4000}
height=${4:-3000}
kinds=${5:-mixed}

# ImageMagick 7 names its program magick, Debian's 6 also convert-im6.q16.
convert=
for tool in magick convert-im6.q16 convert; do
    if command -v "$tool" >/dev/null && "$tool" -version 2>/dev/null | grep -q '^Version: ImageMagick'; then
        convert=$tool
        break
    fi
done
[[ -n $convert ]] || { echo "ImageMagick is missing (apt-get install imagemagick)" >&2; exit 1; }
command -v exiv2 >/dev/null || { echo "exiv2 is missing (apt-get install exiv2)" >&2; exit 1; }
mkdir -p "$folder"

# One noisy base picture per shape, so that JPEG sizes are those of photographs;
# each photo is a cheap variant of it.
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
"$convert" -size "${width}x${height}" plasma:fractal -blur 0x1 "$base/landscape.ppm"
"$convert" "$base/landscape.ppm" -rotate 90 "$base/portrait.ppm"

make_one() {
    local i=$1 name shape ext out orientation
    name=$(printf 'photo%04d' "$i")
    case $((i % 4)) in
        1) shape=portrait ext=jpg ;;
        3) shape=landscape ext=png; [[ $kinds == jpeg ]] && ext=jpg ;;
        *) shape=landscape ext=jpg ;;
    esac
    out="$folder/$name.$ext"
    "$convert" "$base/$shape.ppm" -modulate 100,100,$((60 + i % 80)) -quality 92 "$out"
    if [[ $ext == jpg ]]; then
        orientation=1
        [[ $((i % 4)) == 2 ]] && orientation=6
        exiv2 -q -M"set Exif.Image.Make Ascii Benchkamera" -M"set Exif.Image.Model Ascii BK-1" \
            -M"set Exif.Image.Orientation Short $orientation" \
            -M"set Exif.Photo.DateTimeOriginal Ascii 2024:05:06 07:08:09" modify "$out"
    fi
}

# Several pictures at a time (MAKE_PHOTOS_JOBS, default: the processors).
jobs_max=${MAKE_PHOTOS_JOBS:-$(nproc)}
for ((i = 0; i < count; i++)); do
    while (($(jobs -rp | wc -l) >= jobs_max)); do wait -n || true; done
    make_one "$i" &
done
wait
made=$(find "$folder" -maxdepth 1 -name 'photo*' | wc -l)
((made >= count)) || { echo "only $made of $count photos made in $folder" >&2; exit 1; }
echo "$count photos in $folder"
