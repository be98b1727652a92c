#!/usr/bin/env bash
# The tray icon and the clipboard notes in the real panel: the icon sits in
# the taskbar's notification area; a left click opens the clipboard menu,
# whose file entry appends the real clipboard text to a real note file, and
# whose Create new command makes a new note file with its header through the
# save dialog; a right click opens the panel's own menu. Closing the panel
# from the tray while a group-name box is open ends the program cleanly and
# saves the lists once.
source "$(dirname "$0")/lib.sh"

TRAY=(1013 758)
NOTES="$WINEPREFIX/drive_c/clip_e2e"
rm -rf "$NOTES"
mkdir -p "$NOTES"
: >"$NOTES/notes.txt"  # zero bytes: it exists, so it gets the divider

reset_plain_store
set_value '\Clipboard\Files' NumFiles 2
set_value '\Clipboard\Files' File1 'C:\clip_e2e\notes.txt'
set_value '\Clipboard\Files' File2 'C:\clip_e2e\gone.txt'
set_value '\Groups' NumGroups 2
set_value '\Groups' LastActiveGroup 0
set_value '\Groups\Group1' Name Work
set_value '\Groups\Group1' Hint Work
set_value '\Groups\Group2' Name Tools
set_value '\Groups\Group2' Hint Tools

stored_files() {
  local n count
  count=$(reg_value "$TS_KEY\\Clipboard\\Files" NumFiles)
  echo "$count"
  for n in $(seq 1 "${count:-0}"); do reg_value "$TS_KEY\\Clipboard\\Files" "File$n"; done
}
# The note file's bytes, CR and LF written out, the time stamp line's date
# and time (the desktop's regional formats) replaced by DATE and TIME.
note_bytes() {
  od -An -c -v "$1" | tr -s ' ' | tr -d '\n' | sed 's/^ //'
}
stamp_of() {
  grep -a '^Saved: ' "$1" 2>/dev/null | head -1 | tr -d '\r'
}
# Waits up to 5 s until the file holds a time stamp line and prints it.
wait_stamp() {
  local i stamp
  for i in $(seq 1 50); do
    stamp=$(stamp_of "$1")
    [ -n "$stamp" ] && { echo "$stamp"; return 0; }
    sleep 0.1
  done
  fail "no time stamp line in $1"
}
tray_click() { click "${TRAY[@]}" "${1:-1}"; }
tray_menu() {
  tray_click "$1"
  probe menu 5 >/dev/null || fail "no menu after a ${2:-left} click on the tray icon"
}

start_program "$DIST_DIR/tessaro.exe"
PANEL_PID=${E2E_PIDS[-1]}
wait_panel
probe wait TessaroTrayWindow '*' 10 || fail "no tray icon window"
sleep 1
import -window root "$E2E_TMP/tray.png"
# Some pixel of the bird's yellow must be in the notification area.
yellow=$(convert "$E2E_TMP/tray.png" -crop 20x20+1004+749 txt:- | grep -c -E '#F[0-9A-F]D[0-9A-F]2[0-9A-F]|#FFD2' || true)
[ "${yellow:-0}" -gt 0 ] || fail "no yellow bird in the notification area"
[ -n "${KEEP_SHOT:-}" ] && cp "$E2E_TMP/tray.png" "$KEEP_SHOT"

# The missing file was dropped from the stored list at the start.
expect_soon stored_files "1
C:\\clip_e2e\\notes.txt" "stored list after the start"

# 1. A file entry: the real clipboard text goes into the real file.
probe clip 'first note\nline two' || fail "could not set the clipboard"
tray_menu 1
xdotool key Down Down Return  # Create new, separator, the file entry
dashes=$(printf -- '-%.0s' $(seq 1 60))
stamp=$(wait_stamp "$NOTES/notes.txt")
[[ "$stamp" =~ ^Saved:\ [0-9]+/[0-9]+/[0-9]+,\ [0-9]+:[0-9]{2}:[0-9]{2}( [AP]M)?$ ]] ||
  fail "time stamp line: '$stamp'"
expected=$(printf ' \r\n\r\n%s\r\n\r\n%s\r\n\r\n\r\nfirst note\r\nline two\r\n' "$dashes" "$stamp" | od -An -c -v | tr -s ' ' | tr -d '\n' | sed 's/^ //')
notes_now() { note_bytes "$NOTES/notes.txt"; }
expect_soon notes_now "$expected" "bytes of notes.txt after the capture"

# 2. Create new: the save dialog, then a new file with the header.
probe clip 'fresh text' || fail "could not set the clipboard"
tray_menu 1
xdotool key Down Return
probe wait "#32770" '*' 10 || fail "no save dialog"
sleep 0.5
xdotool type 'C:\clip_e2e\fresh.txt'
xdotool key Return
probe gone "#32770" '*' 10 || fail "the save dialog stayed"
stars=$(printf -- '*%.0s' $(seq 1 60))
fresh_now() { [ -f "$NOTES/fresh.txt" ] && note_bytes "$NOTES/fresh.txt"; }
stamp=$(wait_stamp "$NOTES/fresh.txt")
expected=$(printf '%s\r\nTessaro clipboard file\r\n%s\r\n\r\n%s\r\n\r\n\r\nfresh text\r\n' "$stars" "$stars" "$stamp" | od -An -c -v | tr -s ' ' | tr -d '\n' | sed 's/^ //')
expect_soon fresh_now "$expected" "bytes of the new fresh.txt"
expect_soon stored_files "2
C:\\clip_e2e\\notes.txt
C:\\clip_e2e\\fresh.txt" "stored list after Create new"

# The new entry stands first and is current: a second capture goes there.
probe clip 'again' || fail "could not set the clipboard"
tray_menu 1
# Keys posted to the menu itself: once the save dialog has gone, the X server's
# keyboard focus may stay with no window, and pressed keys would reach none.
probe keys "#32768" "*" 28 28 0D
expect_soon "grep -c -a again $NOTES/fresh.txt" "1" "second capture into fresh.txt"

# 3. A right click opens the panel's own menu; Escape closes it.
tray_menu 3 right
xdotool key Escape
probe gone "#32768" "*" 5 || fail "the panel menu stayed open"

# 4. Close Tessaro from the tray while a rename box of the inactive group is
# open: the box goes, the rename does not go on (no second save making Tools
# active), and the program ends.
click 5 729  # expand the stub
bottom=$(first_group_bottom)
click 50 $((bottom + 5)) 3
probe menu 5 >/dev/null || fail "no group menu"
xdotool key Down Down Return  # New group, separator, Rename
probe wait "#32770" Tessaro 10 || fail "no rename box"
tray_menu 3 right
xdotool key Up Return  # the last entry: Close Tessaro
wait_exit "$PANEL_PID" 20 || fail "the panel did not end after Close Tessaro from the tray"
expect_eq "$(reg_value "$TS_KEY\\Groups" LastActiveGroup)" "0" "LastActiveGroup after the close"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group2" Name)" "Tools" "the second group's name"
expect_eq "$(reg_value "$TS_KEY" Version)" "1.2.1" "Version written by the close"
echo "clipboard tray: ok"
