#!/usr/bin/env bash
# The capture key in the real panel, pressed through the X server:
#  1. A key another program holds is named in a box when the panel starts.
#  2. With the key free, a press appends the clipboard text to the current
#     note file, and a balloon on the tray icon says what was saved, where
#     the text was cut and how many characters the file could not hold
#     (screenshot: build/screenshots/capture-balloon.png).
#  3. With no current note, a press opens the clipboard menu; a click
#     elsewhere closes it.
source "$(dirname "$0")/lib.sh"

NOTES="$WINEPREFIX/drive_c/key_e2e"
SHOT="$E2E_ROOT/build/screenshots/capture-balloon.png"
CTRL_ALT_K=1611
rm -rf "$NOTES"
mkdir -p "$NOTES" "$(dirname "$SHOT")"
: >"$NOTES/notes.txt"

reset_plain_store
set_value '\Clipboard' CaptureHotKey "$CTRL_ALT_K"
set_value '\Clipboard' WriteTimeStamp 0
set_value '\Clipboard' clbMaxSize 30
set_value '\Clipboard\Files' NumFiles 1
set_value '\Clipboard\Files' File1 'C:\key_e2e\notes.txt'

start_panel() {
  start_program "$DIST_DIR/tessaro.exe"
  PANEL_PID=${E2E_PIDS[-1]}
  wait_panel
  probe wait TessaroTrayWindow '*' 10 || fail "no tray icon window"
  sleep 1
}
# The key, typed on the X keyboard into the Wine desktop.
press_key() {
  local desktop
  desktop=$(xdotool search --name 'Wine desktop' 2>/dev/null | head -1) || true
  [ -n "$desktop" ] && xdotool windowfocus --sync "$desktop" 2>/dev/null
  xdotool key ctrl+alt+k
}
notes_text() { tr -d '\r' <"$NOTES/notes.txt"; }

# 1. Another program holds the key while the panel starts.
WINPROBE_RUN=$(wine_loader "$WINPROBE")
"$WINPROBE_RUN" "$WINPROBE" hotkey "$CTRL_ALT_K" 120 >"$E2E_TMP/holder.out" 2>/dev/null &
HOLDER_PID=$!
E2E_PIDS+=("$HOLDER_PID")
for _ in $(seq 1 100); do
  grep -q held "$E2E_TMP/holder.out" 2>/dev/null && break
  sleep 0.1
done
grep -q held "$E2E_TMP/holder.out" || fail "winprobe could not hold Ctrl+Alt+K"
start_program "$DIST_DIR/tessaro.exe"
PANEL_PID=${E2E_PIDS[-1]}
probe wait "${BOX[@]}" 60 || fail "no box about the held key at the start"
sleep 0.5
expect_eq "$(box_texts)" \
  "Another program already uses the key combination for saving the clipboard: Ctrl+Alt+K" "the held key's box"
click_box_button OK
box_gone "OK on the held key's box"
wait_panel
probe close "${FORM[@]}"
wait_exit "$PANEL_PID" 20 || fail "the panel did not end after WM_CLOSE"
kill "$HOLDER_PID" 2>/dev/null || true
wait_exit "$HOLDER_PID" 10 || fail "the key holder did not end"

# 2. A press captures into the current note, and the balloon says so.
start_panel
probe gone "${BOX[@]}" 0 || fail "a box at the start with the key free: $(box_texts)"
probe clip 'pressed note\nsecond line' || fail "could not set the clipboard"
import -window root "$E2E_TMP/before.png"
press_key
expect_soon notes_text " 

$(printf -- '-%.0s' $(seq 1 60))

pressed note
second line" "notes.txt after the key"
balloon=$(probe tip 10) || fail "no balloon after the capture"
expect_eq "$balloon" "Characters saved: 25" "the balloon's text"  # the line end is CR LF

# A text the note cannot hold whole: cut at clbMaxSize - 1 characters, one of
# them outside the ANSI code page. The balloon says both.
probe uclip 'again: 中 and a tail beyond the cut' || fail "could not set the clipboard"
press_key
expect_soon "grep -c -a again $NOTES/notes.txt" "1" "a second press"
tip() { probe tip 5; }
expect_soon tip "Characters saved: 29
Cut at 29 characters
Characters replaced because the note file cannot hold them: 1" "the second balloon"
sleep 0.5
import -window root "$SHOT"
# The balloon covers part of the screen above the tray icon that was bare before.
convert "$E2E_TMP/before.png" -crop 400x180+624+568 "$E2E_TMP/before-corner.png"
convert "$SHOT" -crop 400x180+624+568 "$E2E_TMP/after-corner.png"
changed=$(compare -metric AE "$E2E_TMP/before-corner.png" "$E2E_TMP/after-corner.png" null: 2>&1) || true
[ "${changed%% *}" -gt 2000 ] 2>/dev/null || fail "no balloon above the tray icon on the screenshot ($changed pixels changed)"

# 3. Without a current note the key opens the clipboard menu, which closes
# on a click elsewhere.
rm "$NOTES/notes.txt"
click 1013 758 3  # the panel's menu from the tray icon: Refresh drops the missing note
probe menu 5 >/dev/null || fail "no panel menu from the tray"
probe keys "#32768" "*" 28 28 28 0D  # Always on top, Auto hide, Refresh
expect_soon "reg_value $TS_KEY\\Clipboard\\Files NumFiles" "0" "the note list after Refresh"
press_key
probe menu 5 >/dev/null || fail "no clipboard menu after the key without a current note"
click 400 300
probe gone "#32768" "*" 5 || fail "the key's menu stayed open after a click elsewhere"
[ ! -e "$NOTES/notes.txt" ] || fail "a press without a current note wrote a file"

probe close "${FORM[@]}"
wait_exit "$PANEL_PID" 20 || fail "the panel did not end"
echo "clipboard key: ok"
