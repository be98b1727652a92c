#!/usr/bin/env bash
# An enhanced metafile as the panel's background picture: the panel plays it
# once at its own size (32 x 16 pixels, red left half, blue right half) and
# tiles it over the opened panel.
source "$(dirname "$0")/lib.sh"

PICTURES="$WINEPREFIX/drive_c/metafile_e2e"
rm -rf "$PICTURES"
mkdir -p "$PICTURES"
EMF="$PICTURES/halves.emf"

# Little-endian 32-bit words, written out as bytes.
dwords() {
  local value
  for value in "$@"; do
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((value & 255)) $(((value >> 8) & 255)) \
      $(((value >> 16) & 255)) $(((value >> 24) & 255)))"
  done
}
# The header (88 bytes; frame 847 x 423 hundredths of a millimetre, 32 x 16
# pixels at 96 DPI), then a red and a blue brush, each selected and filling
# its half with the null pen, then the end record: 88 + 2 * (24 + 12 + 24) +
# 12 + 20 bytes, 9 records, 3 handles.
{
  dwords 1 88 0 0 31 15 0 0 847 423 0x464D4520 0x10000 240 9 3 0 0 0 1024 768 271 203
  dwords 37 12 0x80000008           # EMR_SELECTOBJECT: the null pen
  dwords 39 24 1 0 0x0000FF 0       # EMR_CREATEBRUSHINDIRECT 1: solid red
  dwords 37 12 1                    # EMR_SELECTOBJECT 1
  dwords 43 24 0 0 17 17            # EMR_RECTANGLE: x 0 to 15
  dwords 39 24 2 0 0xFF0000 0       # EMR_CREATEBRUSHINDIRECT 2: solid blue
  dwords 37 12 2                    # EMR_SELECTOBJECT 2
  dwords 43 24 16 0 33 17           # EMR_RECTANGLE: x 16 to 31
  dwords 14 20 0 16 20              # EMR_EOF
} >"$EMF"
[ "$(stat -c %s "$EMF")" = 240 ] || fail "the metafile is $(stat -c %s "$EMF") bytes, not 240"

reset_plain_store
set_value '\Appearance' NoneBckgrnd 0
set_value '\Appearance' BackBMPName 'C:\metafile_e2e\halves.emf'
set_value '\Appearance' 3DBorder 0
start_program "$DIST_DIR/tessaro.exe"
wait_panel
click 5 729  # open the panel
sleep 1
import -window root "$E2E_TMP/panel.png"
[ -n "${KEEP_SHOT:-}" ] && cp "$E2E_TMP/panel.png" "$KEEP_SHOT"
# The colour of one screen pixel, as ImageMagick names it in hex.
pixel() { convert "$E2E_TMP/panel.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }
# Tiles start at the panel's left edge (0) and top (748 - 38 = 710): the
# second row of tiles at y 726 to 741, clear of the buttons' row on the right.
for x in 964 968 975 1003; do expect_eq "$(pixel $x 735)" "#FF0000" "red half at x $x"; done
for x in 980 984 991 1019; do expect_eq "$(pixel $x 735)" "#0000FF" "blue half at x $x"; done
echo "panel metafile background: ok"
