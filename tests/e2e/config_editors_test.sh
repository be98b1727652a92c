#!/usr/bin/env bash
# The configuration program's editors in the Wine desktop, opened from the
# running panel: a group added with a link chosen in the open dialog, a link
# dragged onto that group, a folder button added through the folder browser;
# Apply writes them (names outside the code page unchanged), and after Close
# the panel shows the new group with its links and the folder button, whose
# menu opens.
source "$(dirname "$0")/lib.sh"

# The configuration program's input boxes and the system's choosers.
INPUT=("#32770" "Tessaro Configuration")
OPEN=("#32770" "Open")

FOLDER="$WINEPREFIX/drive_c/zz_editors_e2e"
mkdir -p "$FOLDER/inner"
: >"$FOLDER/readme.txt"

reset_plain_store
set_value '\Groups' NumGroups 1
set_value '\Groups\Group1' Name 'Инструменты'
set_value '\Groups\Group1' Hint 'Инструменты'
set_value '\Groups\Group1' NumItems 2
set_value '\Groups\Group1' Nam1 '编辑器'
set_value '\Groups\Group1' Item1 'C:\windows\notepad.exe'
set_value '\Groups\Group1' Nam2 Regedit
set_value '\Groups\Group1' Item2 'C:\windows\regedit.exe'
expect_eq "$(reg_text "$TS_KEY\\Groups\\Group1" Nam1)" "编辑器" "the seeded link name"

start_program "$DIST_DIR/tessaro.exe"
wait_panel
click 5 729
panel_width() { probe rect "${FORM[@]}" | awk '{ print $3 - $1 }'; }
expect_soon panel_width 1024 "the panel's width once open"
xdotool mousemove 1000 740 click 3
probe menu 5 >/dev/null || fail "no popup menu for Configuration..."
xdotool key Down Down Down Down Return
probe wait "${CONFIG[@]}" 30 || fail "Configuration... opened no window"
wait_config_control Apply

# Answers the configuration program's input box with a text.
answer_input() {
  probe wait "${INPUT[@]}" 20 || fail "no input box for $1"
  sleep 0.3
  xdotool type "$1"
  xdotool key Return
  probe gone "${INPUT[@]}" 10 || fail "the input box stayed open after $1"
}

# "left top right bottom" of the nth visible list box (1-based) of the window.
list_box() { probe children "${CONFIG[@]}" | awk -F'\t' -v n="$1" '$1 == "ListBox" && ++seen == n { print $2 }'; }
# Clicks row $2 (0-based, rows 13 high) of list box $1.
click_row() {
  local l t r b
  read -r l t r b <<<"$(list_box "$1")"
  [ -n "$b" ] || fail "no list box $1"
  click $((l + 20)) $((t + 2 + $2 * 13 + 6))
}

# Icons page: a new group "Work" with notepad chosen in the open dialog.
click_config Icons
wait_config_control "Add fast link"
click_config "+"
answer_input Work
click_config "Add fast link"
probe wait "${OPEN[@]}" 20 || fail "no open dialog"
sleep 0.5
xdotool type 'C:\windows\notepad.exe'
xdotool key Return
probe gone "${OPEN[@]}" 10 || fail "the open dialog stayed open"

# Regedit dragged from the first group onto "Work" (row 1 of the groups).
click_row 1 0
click_row 2 1
read -r l t r b <<<"$(list_box 2)"
row_y=$((t + 2 + 13 + 6))
read -r gl gt gr gb <<<"$(list_box 1)"
xdotool mousemove $((l + 20)) $row_y mousedown 1
for step in 1 2 3 4 5 6; do
  xdotool mousemove $((l + 20 - step * 30)) $((row_y - step * 2))
  sleep 0.05
done
xdotool mousemove $((gl + 20)) $((gt + 2 + 13 + 6))
sleep 0.2
xdotool mouseup 1
click_config Apply

group_value() { reg_value "$TS_KEY\\Groups\\Group$1" "$2"; }
expect_soon "group_value 2 Name" "Work" "the new group"
expect_eq "$(group_value 2 NumItems)" "2" "links of the new group"
expect_eq "$(group_value 2 Nam1)" "notepad.exe" "the chosen file's link"
expect_eq "$(group_value 2 Item2)" 'C:\windows\regedit.exe' "the dragged link"
expect_eq "$(group_value 1 NumItems)" "1" "links left in the first group"
expect_eq "$(reg_text "$TS_KEY\\Groups\\Group1" Name)" "Инструменты" "the first group's name"
expect_eq "$(reg_text "$TS_KEY\\Groups\\Group1" Nam1)" "编辑器" "the first group's link name"
expect_eq "$(reg_value "$TS_KEY" NeedRefresh)" "1" "NeedRefresh after the edits"

# Folders page: a folder button on C:\zz_editors_e2e, reached in the folder
# browser by opening the drive and typing the folder's first letters.
click_config Folders
wait_config_control "Add menu button"
click_config "Add menu button"
browse_to_c_folder zz_ed
answer_input Drive
click_config Apply
expect_soon "reg_value $TS_KEY\\Dirs Nam1" "Drive" "the folder button's name"
expect_eq "$(reg_value "$TS_KEY\\Dirs" Dir1)" 'C:\zz_editors_e2e' "the folder button's folder"
click_config Close
probe gone "${CONFIG[@]}" 20 || fail "Close left the configuration window"

# The panel rebuilt: both group buttons (the first named as stored) and the
# folder button, whose menu opens.
panel_text() { probe children "${FORM[@]}" | awk -F'\t' -v text="$1" '$3 == text { print $2; exit }'; }
on_panel() { [ -n "$(panel_text "$1")" ] && echo yes; }
expect_soon "on_panel Work" yes "the Work group button on the panel"
expect_soon "on_panel Инструменты" yes "the group button named as stored"
[ -n "$(panel_text Drive)" ] || fail "no Drive folder button on the panel"
read -r l t r b <<<"$(panel_text Drive)"
click $(((l + r) / 2)) $(((t + b) / 2))
probe menu 10 >/dev/null || fail "the Drive folder button opened no menu"
# The menu shows a moment before its loop takes the mouse; a click in between
# reaches the desktop and leaves the menu open.
sleep 0.5
click 600 300  # on the desktop: the menu closes
probe gone "#32768" "*" 10 || fail "the folder menu stayed open"

probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
echo "config editors: ok"
