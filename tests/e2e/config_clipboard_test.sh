#!/usr/bin/env bash
# The Clipboard page of the real configuration program: its two check boxes
# ticked and unticked and a capture key pressed in its hot-key field reach the
# registry on Apply (Ctrl+Alt+K as 1611); Backspace clears the key, a key
# pressed alone takes Ctrl and Alt; a new start shows what was stored, so an
# Apply without changes keeps it. The page is saved as a picture in
# build/screenshots/clipboard-page.png.
source "$(dirname "$0")/lib.sh"

SHOTS=$E2E_ROOT/build/screenshots
mkdir -p "$SHOTS"
CLIPBOARD_KEY="$TS_KEY\\Clipboard"

reset_plain_store

open_clipboard_page() {
  start_program "$DIST_DIR/config.exe"
  probe wait "${CONFIG[@]}" 30 || fail "the configuration window did not appear"
  wait_config_control Apply
  click_config Clipboard
  wait_config_control "Save new notes as Unicode (UTF-8)"
}

# The three values as "NewFilesUtf8 CaptureHotKey CaptureBalloon".
stored() {
  echo "$(reg_value "$CLIPBOARD_KEY" NewFilesUtf8) $(reg_value "$CLIPBOARD_KEY" CaptureHotKey)" \
    "$(reg_value "$CLIPBOARD_KEY" CaptureBalloon)"
}

# Clicks into the hot-key field, so the keys pressed next go to it.
focus_hot_key() {
  local l t r b
  read -r l t r b <<<"$(probe children "${CONFIG[@]}" | awk -F'\t' '$1 == "msctls_hotkey32" { print $2; exit }')"
  [ -n "$b" ] || fail "no hot-key field on the Clipboard page"
  click $(((l + r) / 2)) $(((t + b) / 2))
  sleep 0.3
}

open_clipboard_page
config_pid=${E2E_PIDS[-1]}
[ -z "$(config_control "Always on top")" ] || fail "the Appearance page stayed visible"
for text in "Capture key:" "Show a balloon after each capture" "Clipboard text max size:"; do
  [ -n "$(config_control "$text")" ] || fail "no '$text' on the Clipboard page"
done

click_config "Save new notes as Unicode (UTF-8)" box
click_config "Show a balloon after each capture" box
focus_hot_key
xdotool key ctrl+alt+k
sleep 0.3
click_config Apply
expect_soon stored "1 1611 0" "the Clipboard values after Apply"

# The page as it stands, cut out of the screen.
xdotool mousemove 1020 5
sleep 0.4
read -r l t r b <<<"$(probe rect "${CONFIG[@]}")"
import -window root "$E2E_TMP/screen.png"
convert "$E2E_TMP/screen.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$SHOTS/clipboard-page.png"
echo "$SHOTS/clipboard-page.png"

# Backspace clears the key; K alone comes back as Ctrl+Alt+K.
focus_hot_key
xdotool key BackSpace
sleep 0.3
click_config Apply
expect_soon stored "1 0 0" "the Clipboard values after Backspace"
focus_hot_key
xdotool key k
sleep 0.3
click_config Apply
expect_soon stored "1 1611 0" "the Clipboard values after K alone"

click_config Close
wait_exit "$config_pid" 20 || fail "config.exe did not end on Close"

# A new start shows the stored values: Apply writes back what the page
# holds, not a value changed in the registry since.
open_clipboard_page
config_pid=${E2E_PIDS[-1]}
reg_cmd add "$CLIPBOARD_KEY" /v CaptureHotKey /t REG_SZ /d 0 /f >/dev/null
click_config Apply
expect_soon stored "1 1611 0" "the Clipboard values after a new start and Apply"
click_config Close
wait_exit "$config_pid" 20 || fail "config.exe did not end on Close"
echo "config clipboard: ok"
