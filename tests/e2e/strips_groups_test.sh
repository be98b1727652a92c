#!/usr/bin/env bash
# Groups and fast links in the real panel: a store seeded with two groups of
# links to real files shows the group buttons in a column and the active
# group's links in a row at their computed places; a click on the other group
# switches the visible links; closing saves the groups and the active one.
source "$(dirname "$0")/lib.sh"

FILES="$WINEPREFIX/drive_c/strips_e2e"
mkdir -p "$FILES/docs"
: >"$FILES/notes.txt"
: >"$FILES/run.bat"

reset_plain_store
set_value '\Groups' NumGroups 2
set_value '\Groups' LastActiveGroup 1
set_value '\Groups\Group1' Name Work
set_value '\Groups\Group1' Hint Work
set_value '\Groups\Group1' NumItems 2
set_value '\Groups\Group1' Nam1 Notes
set_value '\Groups\Group1' Item1 'C:\strips_e2e\notes.txt'
set_value '\Groups\Group1' Nam2 Docs
set_value '\Groups\Group1' Item2 'C:\strips_e2e\docs'
set_value '\Groups\Group2' Name Tools
set_value '\Groups\Group2' Hint 'Tools tip'
set_value '\Groups\Group2' NumItems 3
set_value '\Groups\Group2' Nam1 Run
set_value '\Groups\Group2' Item1 'C:\strips_e2e\run.bat'
set_value '\Groups\Group2' Nam2 Shell
set_value '\Groups\Group2' Item2 'C:\windows\system32\cmd.exe'
set_value '\Groups\Group2' Nam3 Missing
set_value '\Groups\Group2' Item3 'C:\strips_e2e\missing.exe'

start_program "$DIST_DIR/tessaro.exe"
wait_panel
click 5 729  # expand the stub

# The panel is 38 high above the 20-pixel taskbar (top 710). Group buttons
# are 80 wide from left 10, stacked from top 1 (as high as their caption);
# links are 18 square, 21 apart, from 5 pixels right of the group column,
# below the 15-pixel folder row.
top=$(first_group_bottom)
work="10 711 90 $top"
tools="10 $top 90 $((top + top - 711))"
expect_buttons "$work
$tools
94 727 112 745
115 727 133 745
136 727 154 745" "Tools active from LastActiveGroup"

click 50 718  # the Work group
expect_buttons "$work
$tools
94 727 112 745
115 727 133 745" "Work active after its click"

probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
expect_eq "$(reg_value "$TS_KEY\\Groups" LastActiveGroup)" "0" "LastActiveGroup"
expect_eq "$(reg_value "$TS_KEY\\Groups" NumGroups)" "2" "NumGroups"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group2" Hint)" "Tools tip" "second group's hint"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group2" NumItems)" "3" "second group's links"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group1" Item2)" 'C:\strips_e2e\docs' "a link's path"
echo "strips groups: ok"
