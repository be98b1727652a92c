#!/usr/bin/env bash
# The configuration program on screens of 120 and 144 DPI (the desktop's
# LogPixels, read by every program started after it is set): the window, its
# bar buttons, pages, spin edits, Apply and the about box lie where the 96-DPI
# design scaled puts them, no caption runs out of its control and no two
# controls of a page overlap, in English and, with the longest captions, in
# German. At 144 DPI every page and the about box are saved as screenshots in
# build/screenshots/high-dpi/.
source "$(dirname "$0")/lib.sh"

DESKTOP_KEY='HKCU\Control Panel\Desktop'
SHOTS=$E2E_ROOT/build/screenshots/high-dpi
ABOUT=(TessaroForm "About Tessaro")
mkdir -p "$SHOTS"

# The prefix is shared with the other tests: the DPI goes back to the
# default however this script ends, before lib.sh's own cleanup.
reset_dpi() { reg_cmd delete "$DESKTOP_KEY" /v LogPixels /f >/dev/null 2>&1 || true; }
lib_exit=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
# shellcheck disable=SC2064
trap "reset_dpi; $lib_exit" EXIT
set_dpi() {
  DPI=$1
  reg_cmd add "$DESKTOP_KEY" /v LogPixels /t REG_DWORD /d "$DPI" /f >/dev/null
}
# A length designed at 96 DPI, in pixels at $DPI (nearest pixel, halves up).
s() { echo $((($1 * DPI + 48) / 96)); }
# "left top right bottom" of a rectangle designed at 96 DPI, scaled, moved by x y.
scaled_rect() { echo "$(($1 + $(s "$3"))) $(($2 + $(s "$4"))) $(($1 + $(s "$5"))) $(($2 + $(s "$6")))"; }

# Rects of a class, one per line, sorted by top then left.
rects_of() { awk -F'\t' -v c="$2" '$1 == c { print $2 }' "$1" | sort -n -k2,2 -k1,1; }

# Pixels of column x, rows y1 up to y2, of screenshot $1 that differ from
# the first of them by more than 90 in a channel: text ink on the surface.
ink_in_column() {
  convert "$1" -crop "1x$(($4 - $3))+$2+$3" +repage -depth 8 txt:- | awk -F'[(),]' '
    NR == 2 { r = $3; g = $4; b = $5 }
    NR > 2 {
      d = $3 - r; if (d < 0) d = -d; m = d
      d = $4 - g; if (d < 0) d = -d; if (d > m) m = d
      d = $5 - b; if (d < 0) d = -d; if (d > m) m = d
      if (m > 90) ink++
    }
    END { print ink + 0 }'
}

# Captions that run out of their control: ink in the column two pixels in
# from its right edge (the outermost column may hold a button's frame, the
# one further in its focus rectangle). Check boxes, radio buttons, labels and
# flat buttons with text; group boxes (their captions start with a blank)
# have their caption at the left.
clipped_captions() { # children-file screenshot
  local cls rect text l t r b
  while IFS=$'\t' read -r cls rect text; do
    case "$cls" in Button | TessaroLabel | TessaroFlatButton) ;; *) continue ;; esac
    [ -n "$text" ] && [ "${text:0:1}" != " " ] || continue
    read -r l t r b <<<"$rect"
    [ "$(ink_in_column "$2" $((r - 2)) $((t + 2)) $((b - 3)))" = 0 ] || echo "$cls '$text' at $rect"
  done <"$1"
}

# Controls of the window that overlap (an edit and its arrows belong together).
overlapping_controls() {
  awk -F'\t' '
    ($1 == "Button" && substr($3, 1, 1) != " ") || $1 ~ /^(TessaroLabel|TessaroFlatButton|Edit|msctls_updown32|ListBox)$/ {
      n++; cls[n] = $1; text[n] = $3; split($2, r, " "); l[n] = r[1]; t[n] = r[2]; rt[n] = r[3]; b[n] = r[4]
    }
    END {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) {
        if (!(l[i] < rt[j] && l[j] < rt[i] && t[i] < b[j] && t[j] < b[i])) continue
        if (cls[i] "/" cls[j] == "Edit/msctls_updown32" || cls[j] "/" cls[i] == "Edit/msctls_updown32") continue
        print cls[i] " \"" text[i] "\" overlaps " cls[j] " \"" text[j] "\""
      }
    }' "$1"
}

# One folder button and a group of two links, so the lists show rows.
reset_plain_store
set_value '\Dirs' NumDirs 1
set_value '\Dirs' Nam1 Projects
set_value '\Dirs' Dir1 'C:\windows\system32'
set_value '\Groups' NumGroups 1
set_value '\Groups\Group1' Name Tools
set_value '\Groups\Group1' Hint Tools
set_value '\Groups\Group1' NumItems 2
set_value '\Groups\Group1' Nam1 Notepad
set_value '\Groups\Group1' Item1 'C:\windows\notepad.exe'
set_value '\Groups\Group1' Nam2 Regedit
set_value '\Groups\Group1' Item2 'C:\windows\regedit.exe'

# The configuration window at $DPI with the bar captions $1..$4 and page
# titles $5..$8, Apply's caption $9; at 144 DPI its pages are saved in
# $SHOTS, their names starting with ${10}.
check_window() {
  local bar=("$1" "$2" "$3" "$4") titles=("$5" "$6" "$7" "$8") apply=$9 shot_prefix=${10:-}
  local pid list=$E2E_TMP/children.txt shot=$E2E_TMP/shot.png
  local l t r b ox oy left top i
  start_program "$DIST_DIR/config.exe"
  pid=${E2E_PIDS[-1]}
  probe wait "${CONFIG[@]}" 30 || fail "no configuration window at $DPI DPI"
  wait_config_control "$apply"
  probe children "${CONFIG[@]}" >"$list"

  # The client area: the left bar is at its top left, the page area and the
  # strip below it reach its right edge.
  read -r ox oy r b <<<"$(rects_of "$list" TessaroForm | sort -n -k1,1 -k2,2 | head -1)"
  expect_eq "$r $b" "$((ox + $(s 76))) $((oy + $(s 321)))" "the left bar's right and bottom at $DPI DPI"
  expect_eq "$(rects_of "$list" TessaroForm | awk '$3 > m { m = $3 } END { print m }')" "$((ox + $(s 477)))" \
    "the client's right edge at $DPI DPI"
  read -r l t r b <<<"$(probe rect "${CONFIG[@]}")"
  [ $((l + r)) -ge 1022 ] && [ $((l + r)) -le 1026 ] || fail "not centred across at $DPI DPI: $l $r"

  # The bar's five buttons and Apply, Close.
  expect_eq "$(rects_of "$list" TessaroFlatButton | awk -v x="$((ox + $(s 76)))" '$3 <= x')" \
    "$(for design in "5 6 71 67" "5 70 71 131" "5 134 71 195" "5 198 71 259" "5 282 71 315"; do
      # shellcheck disable=SC2086
      scaled_rect "$ox" "$oy" $design
    done)" "the bar buttons at $DPI DPI"
  left=$((ox + $(s 80)))
  top=$((oy + $(s 283)))
  expect_eq "$(rects_of "$list" TessaroFlatButton | awk -v y="$top" '$2 >= y')" \
    "$(scaled_rect "$left" "$top" 214 7 294 32)
$(scaled_rect "$left" "$top" 302 7 382 32)" "Apply and Close at $DPI DPI"

  # The pages lie at the top left of the page area. The menu button width:
  # its edit and arrows fill the scaled rectangle (the arrows overlap the
  # edit's border and stop 2 pixels short of its right).
  top=$((oy + $(s 2)))
  local spin
  spin=$(awk -F'\t' '$1 == "Edit" || $1 == "msctls_updown32" { print $2 }' "$list" | head -2 |
    awk 'NR == 1 { l = $1; t = $2; b = $4 } { r = $3 + 2 } END { print l, t, r, b }')
  expect_eq "$spin" "$(scaled_rect "$left" "$top" 318 168 380 189)" "the menu button width's spin edit at $DPI DPI"

  # A page shows once its title, as wide as the page, is there.
  page_shown() {
    probe children "${CONFIG[@]}" |
      awk -F'\t' -v t="$1" -v x="$left" '$1 == "TessaroLabel" && $3 == t && $2 ~ "^" x " " { print "shown"; exit }'
  }
  local names=(appearance folders icons clipboard) problems
  for i in 0 1 2 3; do
    click_config "${bar[$i]}"
    expect_soon "page_shown ${titles[$i]}" shown "the page ${titles[$i]} at $DPI DPI"
    xdotool mousemove 1020 5
    sleep 0.4
    probe children "${CONFIG[@]}" >"$list"
    import -window root "$shot"
    problems=$(clipped_captions "$list" "$shot")
    [ -z "$problems" ] || fail "captions cut on the page ${titles[$i]} at $DPI DPI:
$problems"
    problems=$(overlapping_controls "$list")
    [ -z "$problems" ] || fail "controls overlap on the page ${titles[$i]} at $DPI DPI:
$problems"
    if [ "$DPI" = 144 ]; then
      cp "$shot" "$SHOTS/$shot_prefix${names[$i]}.png"
      echo "$SHOTS/$shot_prefix${names[$i]}.png"
    fi
  done
  probe close "${CONFIG[@]}"
  wait_exit "$pid" 20 || fail "config.exe did not end at $DPI DPI"
}

# The about box at $DPI: placed from the product line, which the design puts
# at 85 8; its gradient reaches the bottom right corner.
check_about() {
  local pid list=$E2E_TMP/about.txt shot=$E2E_TMP/about.png
  local l t r b ox oy wl wr
  start_program "$DIST_DIR/config.exe" /about
  pid=${E2E_PIDS[-1]}
  probe wait "${ABOUT[@]}" 30 || fail "no about box at $DPI DPI"
  wait_about_label() { probe children "${ABOUT[@]}" | awk -F'\t' '$3 == "DiskFree:" { print "shown" }'; }
  expect_soon wait_about_label shown "the about box's lines at $DPI DPI"
  xdotool mousemove 1020 5
  sleep 0.4
  probe children "${ABOUT[@]}" >"$list"
  import -window root "$shot"
  read -r l t r b <<<"$(awk -F'\t' '$3 == "Tessaro" { print $2; exit }' "$list")"
  ox=$((l - $(s 85)))
  oy=$((t - $(s 8)))
  read -r l t r b <<<"$(awk -F'\t' '$3 == "System:" { print $2 }' "$list")"
  expect_eq "$l $t $r" "$((ox + $(s 16))) $((oy + $(s 117))) $((ox + $(s 73)))" "the System caption at $DPI DPI"
  read -r l t r b <<<"$(awk -F'\t' '$3 == "Windows NT" { print $2 }' "$list")"
  expect_eq "$l $t" "$((ox + $(s 87))) $((oy + $(s 117)))" "the system line at $DPI DPI"
  read -r wl _ wr _ <<<"$(probe rect "${ABOUT[@]}")"
  local width
  width=$(s 365)
  [ $((wr - wl)) -ge "$width" ] && [ $((wr - wl)) -le $((width + 20)) ] ||
    fail "about box $((wr - wl)) wide at $DPI DPI, its client $width"
  read -r l t r b <<<"$(rects_of "$list" TessaroFlatButton)"
  expect_eq "$t $((r - l)) $((b - t))" "$((oy + $(s 215))) $(s 76) $(($(s 240) - $(s 215)))" "OK at $DPI DPI"
  [ $((l + r - 2 * ox - width)) -ge -1 ] && [ $((l + r - 2 * ox - width)) -le 1 ] ||
    fail "OK not centred at $DPI DPI: $l $r"
  # Every line inside the box; blue at the bottom right corner of the client.
  awk -F'\t' -v right="$((ox + width))" '$1 == "TessaroLabel" { split($2, r, " "); if (r[3] > right) print $3 }' "$list" |
    grep . && fail "lines beyond the about box's right edge at $DPI DPI"
  local corner
  corner=$(convert "$shot" -crop "1x1+$((ox + width - 3))+$((oy + $(s 245) - 3))" -depth 8 txt:- |
    awk -F'[(),]' 'NR == 2 { print ($3 < 40 && $4 < 40 && $5 > 215) ? "blue" : $3 " " $4 " " $5 }')
  expect_eq "$corner" blue "the gradient's bottom right corner at $DPI DPI"
  if [ "$DPI" = 144 ]; then
    cp "$shot" "$SHOTS/about.png"
    echo "$SHOTS/about.png"
  fi
  click $(((l + r) / 2)) $(((t + b) / 2))
  wait_exit "$pid" 20 || fail "config.exe /about did not end after OK at $DPI DPI"
}

ENGLISH=(Appearance Folders Icons Clipboard Appearance Folders Icons Clipboard Apply)
set_dpi 120
check_window "${ENGLISH[@]}"
check_about
set_dpi 144
check_window "${ENGLISH[@]}"
check_about

# The German captions, the longest, at 144 DPI.
reg_cmd add "$TS_KEY\\LangConfig" /ve /t REG_SZ /d Deutsch /f >/dev/null
reg_cmd add "$TS_KEY\\LangConfig" /v Deutsch /t REG_SZ /d cf_deu.lng /f >/dev/null
CONFIG=(TessaroForm "Tessaro-Einstellungen")
check_window Darstellung Ordner Symbole Ablage Darstellung Ordner Symbole Zwischenablage Anwenden german-

reset_dpi
expect_eq "$(reg_value "$DESKTOP_KEY" LogPixels)" "" "LogPixels after the test"
echo "config high dpi: ok"
