#!/usr/bin/env bash
# Files and a folder dragged from another program onto the real panel in the
# Wine desktop: the file becomes a link that shows, opens on a click and is
# saved at once; the folder, answered Yes, becomes a folder button whose menu
# opens.
source "$(dirname "$0")/lib.sh"
DRAGDROP=${DRAGDROP:-$E2E_ROOT/build/x86_64/dragdrop.exe}

FILES="$WINEPREFIX/drive_c/file_drop_e2e"
MARKER="$FILES/ran.txt"
rm -rf "$FILES"
mkdir -p "$FILES/Reports"
: >"$FILES/Reports/march.txt"
printf 'echo ran> C:\\file_drop_e2e\\ran.txt\r\n' >"$FILES/run.bat"

reset_plain_store
set_value '\Groups' NumGroups 1
set_value '\Groups\Group1' Name Work
set_value '\Groups\Group1' Hint Work

drag() { WINE_TIMEOUT=60 wine_run "$DRAGDROP" "$@" >"$E2E_TMP/drag.out" 2>&1 || fail "drag of $*: $(tr -d '\r' <"$E2E_TMP/drag.out")"; }
link_value() { reg_value "$TS_KEY\\Groups\\Group1" "$1"; }

start_program "$DIST_DIR/tessaro.exe"
wait_panel
click 5 729  # expand the stub
bottom=$(first_group_bottom)
work="10 711 90 $bottom"

# 1. A dropped batch file: a link at the first place of the link row, saved.
drag 600 735 'C:\file_drop_e2e\run.bat'
expect_buttons "$work
94 727 112 745" "the dropped file's link"
expect_soon "link_value NumItems" "1" "links saved after the drop"
expect_eq "$(link_value Nam1)" "run.bat" "link name"
expect_eq "$(link_value Item1)" 'C:\file_drop_e2e\run.bat' "link target"
click 103 736
for i in $(seq 1 300); do [ -f "$MARKER" ] && break; sleep 0.1; done
[ -f "$MARKER" ] || fail "the dropped link did not start its batch file"

# 2. A dropped folder: the question, Yes, the caption box with the folder's
#    name, and a folder button after the group buttons.
drag 600 735 'C:\file_drop_e2e\Reports'
probe wait "${BOX[@]}" 20 || fail "no question for the dropped folder"
# Its lines end in a bare carriage return, which the probe's output drops.
expect_soon box_texts 'C:\file_drop_e2e\Reports:Yes - add it as a folder buttonNo - add it as a fast link to the active groupCancel - skip this folder' "folder question"
click_box_button "&Yes"
# The caption box is titled with the folder's full name.
BOX=("#32770" 'C:\file_drop_e2e\Reports:')
probe wait "${BOX[@]}" 20 || fail "no caption box"
expect_soon box_texts "Caption of the new folder button (up to 10 characters):" "caption prompt"
expect_eq "$(edit_text)" "Reports" "preset caption"
xdotool key Return
box_gone "the caption"
expect_soon "reg_value $TS_KEY\\Dirs NumDirs" "1" "folder saved after the drop"
expect_eq "$(reg_value "$TS_KEY\\Dirs" Nam1)" "Reports" "folder caption"
expect_eq "$(reg_value "$TS_KEY\\Dirs" Dir1)" 'C:\file_drop_e2e\Reports' "folder path"
folder=$(buttons | awk '$1 >= 94 && $4 < 727 { print }')
[ -n "$folder" ] || fail "no folder button: $(buttons)"
read -r left top right bottom_edge <<<"$folder"
click $(((left + right) / 2)) $(((top + bottom_edge) / 2))
probe menu 5 >/dev/null || fail "the dropped folder's menu did not open"
xdotool key Escape

probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
expect_eq "$(link_value NumItems)" "1" "links after the close"
echo "file drop: ok"
