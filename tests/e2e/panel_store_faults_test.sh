#!/usr/bin/env bash
# The real panel against a store it cannot read whole and against a picture
# it cannot decode, and its stay-on-top switching: with "Always on top" off,
# only the open panel stays above other windows.
source "$(dirname "$0")/lib.sh"

# Group buttons are the 80-pixel-wide ones.
group_count() { buttons | awk '$3 - $1 == 80' | wc -l; }
topmost() { probe topmost "${FORM[@]}"; }
rect() { probe rect "${FORM[@]}"; }

# 1. Five groups, the fifth with a hint stored as a number; a background
#    file that is no picture.
reset_plain_store
set_value '\Appearance' ShowPanelOnMouseMove 0
set_value '\Appearance' OnTop 0
set_value '\Appearance' NoneBckgrnd 0
printf 'not a picture' >"$E2E_TMP/back.bmp"
back="Z:$E2E_TMP/back.bmp"
set_value '\Appearance' BackBMPName "${back//\//\\}"
set_value '\Groups' NumGroups 5
for n in 1 2 3 4 5; do
  set_value "\\Groups\\Group$n" Name "G$n"
  set_value "\\Groups\\Group$n" Hint "Hint $n"
  set_value "\\Groups\\Group$n" NumItems 1
  set_value "\\Groups\\Group$n" Nam1 "L$n"
  set_value "\\Groups\\Group$n" Item1 "C:\\l$n.exe"
done
reg_cmd add "$TS_KEY\\Groups\\Group5" /v Hint /t REG_DWORD /d 7 /f >/dev/null

start_program "$DIST_DIR/tessaro.exe"
probe wait "${BOX[@]}" 30 || fail "no error box for the wrongly typed hint"
expect_soon box_texts "Invalid data type for 'Hint'" "error box"
probe close "${BOX[@]}"
probe gone "${BOX[@]}" 10 || fail "the error box stayed"

# Groups 1-4 are on the panel, which is whole: stub, then open on a click.
expect_soon group_count "4" "group buttons after the partial load"
expect_soon rect "0 710 10 748" "the stub"
expect_soon topmost "normal" "the stub without Always on top"
click 5 729
expect_soon rect "0 710 1024 748" "opened by a click"
expect_soon topmost "topmost" "the open panel without Always on top"
click 1000 740
expect_soon rect "0 710 10 748" "closed by a click"
expect_soon topmost "normal" "the collapsed stub without Always on top"
click 5 729
expect_soon topmost "topmost" "opened again"

# Closing saves nothing: every group is still stored as it was.
probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
expect_eq "$(reg_value "$TS_KEY\\Groups" NumGroups)" "5" "NumGroups"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group5" Name)" "G5" "fifth group's name"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group5" Hint)" "0x7" "fifth group's hint"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group5" Item1)" 'C:\l5.exe' "fifth group's link"
expect_eq "$(reg_value "$TS_KEY\\Appearance" NoneBckgrnd)" "0" "NoneBckgrnd"

# 2. Once the value is mended, the panel loads and saves as usual.
set_value '\Groups\Group5' Hint "Hint 5"
start_program "$DIST_DIR/tessaro.exe"
probe wait "${FORM[@]}" 30 || fail "the panel window did not appear"
expect_soon group_count "5" "group buttons after a whole load"
probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
expect_eq "$(reg_value "$TS_KEY" Version)" "1.2.1" "Version after a whole load"
expect_eq "$(reg_value "$TS_KEY\\Groups" NumGroups)" "5" "NumGroups after a whole load"

# 3. A journal whose complete mark is of another type is dropped: the panel
#    starts from the sections, docked, with no box, and the journal is gone.
reg_cmd add "$TS_KEY\\SaveJournal" /v Complete /t REG_DWORD /d 1 /f >/dev/null
set_value '\SaveJournal\Groups' NumGroups 1
set_value '\SaveJournal\Groups\Group1' Name "Stray"
start_program "$DIST_DIR/tessaro.exe"
wait_panel
expect_soon group_count "5" "group buttons beside a foreign journal"
expect_soon rect "0 710 10 748" "the docked stub beside a foreign journal"
probe gone "${BOX[@]}" 1 || fail "a box beside a foreign journal"
probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
reg_cmd query "$TS_KEY\\SaveJournal" >/dev/null 2>&1 && fail "the journal stayed"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group1" Name)" "G1" "first group after the foreign journal"

# 4. The configuration program that could not read the lists keeps them at
#    Apply, writes the setting changed, and says so once.
reg_cmd add "$TS_KEY\\Dirs" /v NumDirs /t REG_DWORD /d 2 /f >/dev/null
start_program "$DIST_DIR/config.exe"
probe wait "#32770" '*' 30 || fail "no error box for the wrongly typed NumDirs"
probe close "#32770" '*'
probe gone "#32770" '*' 10 || fail "the error box stayed"
wait_config_control Apply
click_config "Always on top" box
click_config Apply
KEPT=("#32770" "Tessaro Configuration")
probe wait "${KEPT[@]}" 10 || fail "no box saying the lists are kept"
kept_texts() { probe children "${KEPT[@]}" | awk -F'\t' '$1 == "Static" && $3 != "" { print $3 }'; }
expect_soon kept_texts "The folder buttons, groups and links could not be read. They are kept as they are stored, and changes to them are not saved." "the box saying the lists are kept"
probe close "${KEPT[@]}"
probe gone "${KEPT[@]}" 10 || fail "the box saying the lists are kept stayed"
on_top() { reg_value "$TS_KEY\\Appearance" OnTop; }
expect_soon on_top "1" "OnTop after Apply"
click_config Apply
sleep 1
probe gone "${KEPT[@]}" 1 || fail "the box came again at the second Apply"
expect_eq "$(reg_value "$TS_KEY\\Groups" NumGroups)" "5" "NumGroups after Apply"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group5" Item1)" 'C:\l5.exe' "fifth group's link after Apply"
expect_eq "$(reg_value "$TS_KEY\\Dirs" NumDirs)" "0x2" "NumDirs after Apply"
echo "store faults: ok"
