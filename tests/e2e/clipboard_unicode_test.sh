#!/usr/bin/env bash
# Unicode text on the real clipboard captured by the real panel through the
# tray menu: a note that begins with the UTF-8 mark takes every character in
# UTF-8, an ANSI note takes the code page's bytes (what it cannot hold as
# "?"), a new note made while NewFilesUtf8 is on begins with the mark, and a
# clipboard another program holds for a moment is waited for.
source "$(dirname "$0")/lib.sh"

TRAY=(1013 758)
NOTES="$WINEPREFIX/drive_c/clip_unicode"
rm -rf "$NOTES"
mkdir -p "$NOTES"
printf '\xEF\xBB\xBF' >"$NOTES/utf8.txt"
: >"$NOTES/ansi.txt"

reset_plain_store
set_value '\Clipboard' WriteTimeStamp 0
set_value '\Clipboard' NewFilesUtf8 1
set_value '\Clipboard\Files' NumFiles 2
set_value '\Clipboard\Files' File1 'C:\clip_unicode\utf8.txt'
set_value '\Clipboard\Files' File2 'C:\clip_unicode\ansi.txt'

# A file's bytes in hex, one line.
hex_of() { [ -f "$1" ] && od -An -tx1 -v "$1" | tr -d ' \n'; }
hex() { od -An -tx1 -v | tr -d ' \n'; }
tray_menu() {
  click "${TRAY[@]}" 1
  probe menu 5 >/dev/null || fail "no menu after a click on the tray icon"
}

TEXT='Grüße Привет 世界 😀'
UTF8_TEXT=$(printf '%s' "$TEXT" | hex)
ANSI_TEXT=$(printf 'Gr\xfc\xdfe ?????? ?? ??' | hex)
DIVIDER=$(printf ' \r\n\r\n%s\r\n\r\n' "$(printf -- '-%.0s' $(seq 1 60))" | hex)
MARK=efbbbf
CRLF=0d0a

start_program "$DIST_DIR/tessaro.exe"
wait_panel
probe wait TessaroTrayWindow '*' 10 || fail "no tray icon window"
sleep 1

# 1. The UTF-8 note: divider and text in UTF-8 after its mark.
probe uclip "$TEXT" || fail "could not set the clipboard"
tray_menu
xdotool key Down Down Return  # Create new, separator, utf8.txt
utf8_now() { hex_of "$NOTES/utf8.txt"; }
expect_soon utf8_now "$MARK$DIVIDER$UTF8_TEXT$CRLF" "bytes of the UTF-8 note"

# 2. The ANSI note: the code page's bytes, as the plain-text form has them.
tray_menu
xdotool key Down Down Down Return  # ansi.txt
ansi_now() { hex_of "$NOTES/ansi.txt"; }
expect_soon ansi_now "$DIVIDER$ANSI_TEXT$CRLF" "bytes of the ANSI note"

# 3. Another program holds the clipboard as the capture starts: the capture
# waits for it and still takes the text. The menu is open and ready before
# the hold begins, so that the pick follows the hold at once.
probe uclip 'gewartet: ü 世' || fail "could not set the clipboard"
tray_menu
HELD=$E2E_TMP/holdclip.out
WINE_TIMEOUT=30 wine_run "$WINPROBE" holdclip 400 >"$HELD" 2>/dev/null &
HOLDER=$!
for i in $(seq 1 250); do
  grep -q held "$HELD" 2>/dev/null && break
  sleep 0.02
done
grep -q held "$HELD" || fail "winprobe did not take the clipboard"
xdotool key Down Down Return  # utf8.txt
wait "$HOLDER" || fail "winprobe could not hold the clipboard"
WAITED=$(printf '%s' 'gewartet: ü 世' | hex)
expect_soon utf8_now "$MARK$DIVIDER$UTF8_TEXT$CRLF$DIVIDER$WAITED$CRLF" "bytes of the UTF-8 note after a held clipboard"

# 4. Create new while NewFilesUtf8 is on: the mark, the header and the text in UTF-8.
probe uclip "$TEXT" || fail "could not set the clipboard"
tray_menu
xdotool key Down Return
probe wait "#32770" '*' 10 || fail "no save dialog"
sleep 0.5
xdotool type 'C:\clip_unicode\fresh.txt'
xdotool key Return
probe gone "#32770" '*' 10 || fail "the save dialog stayed"
stars=$(printf -- '*%.0s' $(seq 1 60))
HEADER=$(printf '%s\r\nTessaro clipboard file\r\n%s\r\n\r\n' "$stars" "$stars" | hex)
fresh_now() { hex_of "$NOTES/fresh.txt"; }
expect_soon fresh_now "$MARK$HEADER$UTF8_TEXT$CRLF" "bytes of the new fresh.txt"

echo "clipboard unicode: ok"
