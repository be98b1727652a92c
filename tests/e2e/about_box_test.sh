#!/usr/bin/env bash
# config.exe /about in the Wine desktop: only the about box shows, on its
# gradient with the product lines and the machine's figures (the real
# Windows version, which the manifest lets it read); a link line turns red
# under the mouse; OK, Escape or Enter ends the program, which has reset
# NeedRefresh; any other first argument does not show the box.
source "$(dirname "$0")/lib.sh"

ABOUT=(TessaroForm "About Tessaro")
labels() { probe children "${ABOUT[@]}" | awk -F'\t' '$1 == "TessaroLabel" { print $3 }'; }
# "left top right bottom" of the first visible child of class $1 with text $2.
child_rect() { probe children "${ABOUT[@]}" | awk -F'\t' -v c="$1" -v t="$2" '$1 == c && $3 == t { print $2; exit }'; }
# Number of pure red pixels of the screen inside "left top right bottom".
red_pixels() {
  local l t r b
  read -r l t r b <<<"$*"
  import -window root -crop "$((r - l))x$((b - t))+$l+$t" "$E2E_TMP/crop.png"
  convert "$E2E_TMP/crop.png" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
    -format '%[fx:round(mean*w*h)]' info:
}

# Both programs declare Windows Vista to 11 in their manifest.
for exe in tessaro.exe config.exe; do
  for os in e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a \
    4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 \
    8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    grep -qaF "<supportedOS Id=\"{$os}\"/>" "$DIST_DIR/$exe" || fail "$exe does not declare {$os}"
  done
done

# Wine plays Windows 10 for config.exe, which then reads its real version:
# without Windows 10 in the manifest it would read 6.2 Build 9200.
WIN10_KEY='HKCU\Software\Wine\AppDefaults\config.exe'
reg_cmd add "$WIN10_KEY" /v Version /t REG_SZ /d win10 /f >/dev/null || fail "could not set the Windows version"
reset_store
set_value '' NeedRefresh 1
start_program "$DIST_DIR/config.exe" /about
config=$!
probe wait "${ABOUT[@]}" 30 || fail "no about box"
# The configuration window exists behind the box but is never shown.
[[ "$(probe taskbar TessaroForm "Tessaro Configuration")" != *" visible=1 "* ]] ||
  fail "the configuration window shows"

all=$(labels)
for text in Tessaro 1.2.1 "Web site:" "Send e-mail" System: Version: Processor: Memory: DiskFree: "Windows NT"; do
  grep -qxF "$text" <<<"$all" || fail "no label '$text' in:
$all"
done
grep -q '^Total: [1-9][0-9]* KB    Available: [1-9][0-9]* KB$' <<<"$all" || fail "no memory line in:
$all"
grep -q '^C: [0-9]* MB  ' <<<"$all" || fail "no free space of C: in:
$all"
grep -q '^10\.0   Build : [0-9]*$' <<<"$all" || fail "no Windows 10 version line in:
$all"

read -r left top right bottom <<<"$(probe rect "${ABOUT[@]}")"
# Client 365 wide plus the frame, centred on the 1024-pixel screen.
width=$((right - left))
[ "$width" -ge 365 ] && [ "$width" -le 375 ] || fail "about box width $width"
[ $(((left + right) / 2)) -ge 510 ] && [ $(((left + right) / 2)) -le 513 ] || fail "not centred: $left $right"

site=$(child_rect TessaroLabel "https://www.orvenset.com/tessaro/")
[ -n "$site" ] || fail "no web site line"
xdotool mousemove 5 5
sleep 0.3
expect_eq "$(red_pixels "$site")" "0" "red pixels of the link away from the mouse"
read -r l t r b <<<"$site"
xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2))
hover() { [ "$(red_pixels "$site")" -gt 20 ] && echo red; }
expect_soon hover red "the link line under the mouse"
# Back onto the gradient, right of every line and above the separator.
xdotool mousemove $((right - 10)) $((top + 100))
expect_soon "red_pixels $site" 0 "the link line after the mouse left it"

ok=$(probe children "${ABOUT[@]}" | awk -F'\t' '$1 == "TessaroFlatButton" { print $2; exit }')
[ -n "$ok" ] || fail "no OK button"
read -r l t r b <<<"$ok"
click $(((l + r) / 2)) $(((t + b) / 2))
wait_exit "$config" 20 || fail "config.exe /about did not end after OK"
expect_eq "$(reg_value "$TS_KEY" NeedRefresh)" "0" "NeedRefresh after /about"
reg_cmd delete "$WIN10_KEY" /f >/dev/null

# Escape closes the box, and so does Enter: the OK button has the focus.
for key in Escape Return; do
  start_program "$DIST_DIR/config.exe" /about
  config=$!
  probe wait "${ABOUT[@]}" 30 || fail "no about box for $key"
  sleep 0.5
  xdotool key "$key"
  wait_exit "$config" 20 || fail "config.exe /about did not end after $key"
done

# Only the exact first argument counts.
config_shown() { [[ "$(probe taskbar "${CONFIG[@]}")" == *" visible=1 "* ]] && echo yes; }
for args in "/About" "x /about"; do
  set_value '' NeedRefresh 1
  # shellcheck disable=SC2086
  start_program "$DIST_DIR/config.exe" $args
  other=$!
  # The program decides at its start: the configuration window shows instead.
  probe wait "${CONFIG[@]}" 30 || fail "no configuration window for '$args'"
  expect_soon config_shown yes "the configuration window for '$args'"
  probe gone "${ABOUT[@]}" 0 || fail "about box for '$args'"
  expect_eq "$(reg_value "$TS_KEY" NeedRefresh)" "0" "NeedRefresh after '$args'"
  probe close "${CONFIG[@]}"
  wait_exit "$other" 20 || fail "config.exe $args did not end when closed"
done
echo "about: ok"
