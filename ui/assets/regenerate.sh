#!/usr/bin/env bash
# Renders the pictures from the SVG sources in src/ (needs librsvg2-bin and imagemagick):
#   ui/assets/regenerate.sh
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sixteen colours of the classic VGA palette.
convert -size 1x1 xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' xc:'#000080' \
    xc:'#800080' xc:'#008080' xc:'#c0c0c0' xc:'#808080' xc:'#ff0000' xc:'#00ff00' \
    xc:'#ffff00' xc:'#0000ff' xc:'#ff00ff' xc:'#00ffff' xc:'#ffffff' +append "$work/vga.png"

render() { rsvg-convert -w "$2" -h "$2" "src/$1.svg" -o "$work/$1-$2.png"; }
sixteen() { convert "$1" -background '#c0c0c0' -alpha remove -dither None -remap "$work/vga.png" \
    -type Palette -define png:bit-depth=4 "PNG8:$2"; }

rsvg-convert -w 126 -h 48 src/logo.svg | convert - -alpha off -type TrueColor PNG24:logo.png

render about-icon 32
sixteen "$work/about-icon-32.png" about-icon.png
# About's icon at the sizes Windows draws icons at up to 192 dots per inch (32, 48, 64 px); the
# sizes between are scaled down from the next larger one.
for side in 48 64; do
    render about-icon $side
    sixteen "$work/about-icon-$side.png" "$work/about-icon-$side-16.png"
done

render app-icon 32
render app-icon 16
render app-icon-mono 32
sixteen "$work/app-icon-32.png" app-icon-32.png
sixteen "$work/app-icon-16.png" app-icon-16.png
convert "$work/app-icon-mono-32.png" -alpha off -threshold 50% -type Bilevel -define png:bit-depth=1 \
    app-icon-32-mono.png
# trivell.exe's icon: full colour with transparency at every size Windows asks for (Explorer's
# large views take 256), then the classic sixteen-colour and monochrome ones.
for side in 16 24 32 48 256; do render app-icon $side; done
convert "$work"/app-icon-{16,24,32,48,256}.png app-icon-32-mono.png app-icon-32.png app-icon-16.png \
    app-icon.ico

# The Windows face draws bitmaps and icons from its resources.
convert logo.png -type TrueColor BMP3:logo.bmp
convert about-icon.png "$work"/about-icon-{48,64}-16.png about-icon.ico
