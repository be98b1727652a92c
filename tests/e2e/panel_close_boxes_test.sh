#!/usr/bin/env bash
# Close Tessaro chosen from the tray while one of the panel's boxes waits:
# the box ends as if answered No or Cancel, the command that asked goes no
# further, and the program ends within a few seconds.
#  1. Clear's Yes/No question: the note file stays.
#  2. Help contents with no help page: the shell's reason shows; closed
#     meanwhile, the panel adds no box of its own that nobody could answer.
source "$(dirname "$0")/lib.sh"

TRAY=(1013 758)
NOTES="$WINEPREFIX/drive_c/close_boxes_e2e"
rm -rf "$NOTES"
mkdir -p "$NOTES"
printf 'kept\r\n' >"$NOTES/notes.txt"

reset_plain_store
set_value '\Clipboard\Files' NumFiles 1
set_value '\Clipboard\Files' File1 'C:\close_boxes_e2e\notes.txt'

tray_menu() {
  click "${TRAY[@]}" "$1"
  probe menu 5 >/dev/null || fail "no menu after a click on the tray icon"
}
# Close Tessaro, the last entry of the panel's menu, from the tray.
close_from_tray() {
  tray_menu 3
  xdotool key Up Return
}
# Starts the panel from folder $1 and waits for its tray icon.
start_panel() {
  start_program "$1/tessaro.exe"
  PANEL_PID=${E2E_PIDS[-1]}
  wait_panel
  probe wait TessaroTrayWindow '*' 10 || fail "no tray icon window"
  sleep 1
}

# 1. Clear's question.
start_panel "$DIST_DIR"
tray_menu 1
# From the end: Close menu, Save text as, Clear current file.
xdotool key Up Up Up Return
probe wait "${BOX[@]}" 10 || fail "no question from Clear"
expect_eq "$(box_texts)" 'Delete this clipboard file from the disk: "C:\close_boxes_e2e\notes.txt"?' "Clear's question"
close_from_tray
wait_exit "$PANEL_PID" 5 || fail "the panel did not end after Close Tessaro during Clear's question"
[ -f "$NOTES/notes.txt" ] || fail "Clear went on after the close: the note file is gone"
expect_eq "$(tr -d '\r' <"$NOTES/notes.txt")" "kept" "the note file"
expect_eq "$(reg_value "$TS_KEY" Version)" "1.2.1" "Version written by the close"

# 2. Help contents from a program folder without the help page.
BARE="$NOTES/bare"
mkdir -p "$BARE"
cp "$DIST_DIR/tessaro.exe" "$DIST_DIR/ts_eng.lng" "$BARE/"
start_panel "$BARE"
tray_menu 3
# From the end: Close Tessaro, Help; into Help: About, Help contents.
xdotool key Up Up Right Down Return
probe wait "${BOX[@]}" 10 || fail "no box for the missing help page"
shell_reason=$(box_texts)
[ -n "$shell_reason" ] || fail "the shell's box shows no reason"
close_from_tray
wait_exit "$PANEL_PID" 5 || fail "the panel did not end after Close Tessaro during the shell's box ($(box_texts 2>/dev/null))"
echo "panel close boxes: ok"
