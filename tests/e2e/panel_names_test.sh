#!/usr/bin/env bash
# Names with "&" in the real panel, and notes on a drive that is not there.
# A folder button "R&D" opens a menu whose entries show "Tom & Jerry.txt"
# and "Fun & Games" as written: typing "d" in it picks nothing, as no "&"
# marks an accelerator. The clipboard menu lists the note "R&D notes.txt"
# the same way, "d" again picking nothing; its Quick View entry is greyed,
# as no viewer is registered, and Return on it does nothing. A note on the absent
# drive Q: stays in the stored list; one missing on C: is dropped. The
# folder menu and the clipboard menu are saved as pictures in
# build/screenshots/names/.
source "$(dirname "$0")/lib.sh"

SHOTS=$E2E_ROOT/build/screenshots/names
mkdir -p "$SHOTS"
TRAY=(1013 758)
FILES="$WINEPREFIX/drive_c/names_e2e"
rm -rf "$FILES"
mkdir -p "$FILES/docs/Fun & Games"
: >"$FILES/docs/Fun & Games/inner.txt"
: >"$FILES/docs/Tom & Jerry.txt"
printf 'start' >"$FILES/R&D notes.txt"
NOTE='C:\names_e2e\R&D notes.txt'

reset_plain_store
set_value '\Dirs' NumDirs 1
set_value '\Dirs' Nam1 'R&D'
set_value '\Dirs' Dir1 'C:\names_e2e\docs'
set_value '\Groups' NumGroups 1
set_value '\Groups\Group1' Name 'Cat & Mouse'
set_value '\Groups\Group1' Hint 'Cat & Mouse'
set_value '\Groups\Group1' NumItems 1
set_value '\Groups\Group1' Nam1 'Tom & Jerry'
set_value '\Groups\Group1' Item1 "$NOTE"
set_value '\Clipboard\Files' NumFiles 3
set_value '\Clipboard\Files' File1 "$NOTE"
set_value '\Clipboard\Files' File2 'Q:\stick\notes.txt'
set_value '\Clipboard\Files' File3 'C:\names_e2e\gone.txt'

# The stored clipboard files as "name=value" lines, sorted by name.
stored_files() {
  reg_cmd query "$TS_KEY\\Clipboard\\Files" |
    awk '$1 ~ /^(NumFiles|File[0-9]+)$/ { name = $1; $1 = ""; $2 = ""; sub(/^  /, ""); print name "=" $0 }' | sort
}
# The menu must still be open a moment after keys that would pick an entry
# through an accelerator mark.
menu_stays() {
  sleep 0.7
  PROBE_TIMEOUT=10 probe menu 1 >/dev/null || fail "the menu closed after $1"
}
no_box() {
  sleep 1
  if probe wait "${BOX[@]}" 0.1 >/dev/null 2>&1; then fail "a box opened after $1: $(box_texts)"; fi
}

[ -d "$WINEPREFIX/dosdevices/q:" ] && fail "the prefix has a drive Q:, which this test takes as absent"
start_program "$DIST_DIR/tessaro.exe"
wait_panel

# The note on the absent drive stays; the one missing on C: goes.
expect_soon stored_files "File1=$NOTE
File2=Q:\\stick\\notes.txt
NumFiles=2" "stored list after the start"

# 1. The folder menu: the group button, then the folder button "R&D".
click 5 729  # expand the stub
first_group_bottom >/dev/null
read -r fl ft fr fb <<<"$(buttons | sed -n 2p)"
[ -n "$fb" ] || fail "no folder button: $(buttons)"
click $(((fl + fr) / 2)) $(((ft + fb) / 2))
probe menu 10 >/dev/null || fail "the folder button opened no menu"
sleep 0.5
import -window root "$SHOTS/folder-menu-ampersand.png"
# "R&D" read as an accelerator would open the folder on "d".
xdotool key d
menu_stays '"d" in the folder menu'
xdotool key Escape
probe gone "#32768" "*" 5 || fail "the folder menu stayed open"

# 2. The clipboard menu: "d" would pick the note "R&D notes.txt" and save the
# clipboard into it if its "&" marked an accelerator.
probe clip 'must not be saved' || fail "could not set the clipboard"
click "${TRAY[@]}" 1
probe menu 5 >/dev/null || fail "no clipboard menu"
sleep 0.3
import -window root "$SHOTS/clipboard-menu-quick-view-greyed.png"
xdotool key d
menu_stays '"d" in the clipboard menu'
# Down to Quick View: Create new, the two notes, Notepad, Open with, Quick
# View. Return on a greyed entry runs nothing (Wine closes the menu).
xdotool key Down Down Down Down Down Down Return
no_box 'Return on the greyed Quick View'
if PROBE_TIMEOUT=10 probe menu 0.5 >/dev/null 2>&1; then xdotool key Escape; fi
probe gone "#32768" "*" 5 || fail "the clipboard menu stayed open"
expect_eq "$(cat "$FILES/R&D notes.txt")" "start" "the note after the keys"
echo "names: ok; pictures: $SHOTS/folder-menu-ampersand.png $SHOTS/clipboard-menu-quick-view-greyed.png"
