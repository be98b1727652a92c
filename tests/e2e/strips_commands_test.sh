#!/usr/bin/env bash
# The commands of the link and group buttons in the real panel: a left click
# opens a link; a link's context menu deletes it; the group menu adds,
# renames and deletes groups through the input and confirmation boxes. Every
# edit is in the registry at once.
source "$(dirname "$0")/lib.sh"

FILES="$WINEPREFIX/drive_c/strips_commands_e2e"
MARKER="$FILES/ran.txt"
rm -f "$MARKER"
mkdir -p "$FILES/docs"
: >"$FILES/notes.txt"
printf 'echo ran> C:\\strips_commands_e2e\\ran.txt\r\n' >"$FILES/run.bat"

reset_plain_store
set_value '\Groups' NumGroups 2
set_value '\Groups' LastActiveGroup 0
set_value '\Groups\Group1' Name Work
set_value '\Groups\Group1' Hint Work
set_value '\Groups\Group1' NumItems 4
set_value '\Groups\Group1' Nam1 Notes
set_value '\Groups\Group1' Item1 'C:\strips_commands_e2e\notes.txt'
set_value '\Groups\Group1' Nam2 Docs
set_value '\Groups\Group1' Item2 'C:\strips_commands_e2e\docs'
set_value '\Groups\Group1' Nam3 Run
set_value '\Groups\Group1' Item3 'C:\strips_commands_e2e\run.bat'
set_value '\Groups\Group1' Nam4 Shell
set_value '\Groups\Group1' Item4 'C:\windows\system32\cmd.exe'
set_value '\Groups\Group2' Name Tools
set_value '\Groups\Group2' Hint 'Tools tip'
set_value '\Groups\Group2' NumItems 1
set_value '\Groups\Group2' Nam1 Shell
set_value '\Groups\Group2' Item1 'C:\windows\system32\cmd.exe'

# The stored groups: "NumGroups n, LastActiveGroup n", then "name / hint" per
# group key, in key order.
stored_groups() {
  reg_cmd query "$TS_KEY\\Groups" /s | awk '
    /^HKEY/ { n = split($0, part, "\\"); key = part[n]; if (key ~ /^Group[0-9]+$/) keys[++count] = key; next }
    NF >= 3 { name = $1; $1 = ""; $2 = ""; sub(/^  /, ""); value[key, name] = $0 }
    END {
      print "NumGroups " value["Groups", "NumGroups"] ", LastActiveGroup " value["Groups", "LastActiveGroup"]
      for (i = 1; i <= count; ++i) print value[keys[i], "Name"] " / " value[keys[i], "Hint"]
    }'
}
# The stored links of the first group: "NumItems n", then "k name path" for
# every Nam/Item number present.
stored_links() {
  reg_cmd query "$TS_KEY\\Groups\\Group1" | awk '
    NF >= 3 && $1 ~ /^(Nam|Item)[0-9]+$/ {
      name = $1; k = name; sub(/^[A-Za-z]+/, "", k); $1 = ""; $2 = ""; sub(/^  /, "")
      if (name ~ /^Nam/) nam[k] = $0; else item[k] = $0
      if (k + 0 > last) last = k + 0
    }
    $1 == "NumItems" { num = $3 }
    END { print "NumItems " num; for (k = 1; k <= last; ++k) print k " " nam[k] " " item[k] }'
}


# Right-clicks at x y and picks the menu entry reached with n Down keys.
menu_pick() {
  click "$1" "$2" 3
  probe menu 5 >/dev/null || fail "no context menu at $1 $2"
  xdotool key $(printf 'Down %.0s' $(seq 1 "$3")) Return
}

start_program "$DIST_DIR/tessaro.exe"
wait_panel
click 5 729  # expand the stub

# Group buttons stack from 10 711, each as high as its caption; Work is
# active with its four 18-pixel links from 94 727, 21 apart.
bottom=$(first_group_bottom)
work="10 711 90 $bottom"
second="10 $bottom 90 $((bottom + bottom - 711))"
links="94 727 112 745
115 727 133 745
136 727 154 745"
expect_buttons "$work
$second
$links
157 727 175 745" "Work active with four links"

# 1. A left click on the Run link starts its batch file.
# The first start of a batch file in a fresh prefix can take seconds on a busy machine.
wait_marker() {
  local i
  for i in $(seq 1 300); do
    [ -f "$MARKER" ] && return 0
    sleep 0.1
  done
  fail "$1: the batch file did not run"
}
click 145 736
wait_marker "click on Run"
rm -f "$MARKER"

# 2. Deleting Docs from its menu (path, separator, Delete, Properties): Run
# and Shell move up one place, and the group is saved at once.
menu_pick 124 736 2
expect_buttons "$work
$second
$links" "Docs deleted"
expect_soon stored_links "NumItems 3
1 Notes C:\\strips_commands_e2e\\notes.txt
2 Run C:\\strips_commands_e2e\\run.bat
3 Shell C:\\windows\\system32\\cmd.exe" "links saved after the delete"
# Run, now in the second place, still starts its own target.
click 124 736
wait_marker "click on Run in Docs' old place"

# Opens the box of entry n of the group menu at y ($1, $2), waits for its
# prompt $3 and checks its starting text $4.
group_box() {
  menu_pick 50 "$1" "$2"
  expect_soon box_texts "$3" "box prompt"
  expect_eq "$(edit_text)" "$4" "starting text of: $3"
}
# Types $1 over the selected starting text and confirms with Return.
answer() {
  xdotool type "$1"
  expect_soon edit_text "$1" "typed text"
  xdotool key Return
  box_gone "Return"
}
work_y=$(((711 + bottom) / 2))
tools_y=$((bottom + 5))

# 3. New group: the empty input box; the typed name becomes a new active
# group (in a second column, with no links) and is saved.
group_box "$tools_y" 1 "Enter a name for the new group:" ""
answer Games
games="90 711 170 $bottom"
expect_buttons "$work
$second
$games" "Games added and active"
expect_soon stored_groups "NumGroups 3, LastActiveGroup 2
Work / Work
Tools / Tools tip
Games / Games" "groups saved after New group"

# 4. Rename Tools (not active; its hint differs from its name): the box
# starts with the hint; cancelling answers that text, which becomes the name,
# and the group becomes active with its link.
group_box "$tools_y" 2 'Enter a new name for the group "Tools tip"' "Tools tip"
xdotool key Escape
box_gone "Escape"
tools_active="$work
$second
$games
174 727 192 745"
expect_buttons "$tools_active" "Tools active after the rename"
expect_soon stored_groups "NumGroups 3, LastActiveGroup 1
Work / Work
Tools tip / Tools tip
Games / Games" "groups saved after the cancelled rename"

# A typed name replaces the starting text.
group_box "$tools_y" 2 'Enter a new name for the group "Tools tip"' "Tools tip"
answer Gear
renamed="NumGroups 3, LastActiveGroup 1
Work / Work
Gear / Gear
Games / Games"
expect_soon stored_groups "$renamed" "groups saved after the rename"

# The menu is built again with the new name; cancelling now keeps it.
group_box "$tools_y" 2 'Enter a new name for the group "Gear"' "Gear"
xdotool key Escape
box_gone "Escape"

# 5. Delete Work: No leaves everything as it was.
menu_pick 50 "$work_y" 3
expect_soon box_texts 'Delete the group "Work"?' "delete question"
click_box_button "&No"
box_gone "No"
click 50 "$work_y" 3  # once the menu shows, the panel has handled the answer
probe menu 5 >/dev/null || fail "no group menu after No"
expect_buttons "$tools_active" "buttons after No"
expect_eq "$(stored_groups)" "$renamed" "groups after No"

# Yes: Work's button goes, the others move up and are saved renumbered; the
# active Gear is now group 0 and shows its link.
xdotool key Down Down Down Return
expect_soon box_texts 'Delete the group "Work"?' "delete question again"
click_box_button "&Yes"
box_gone "Yes"
expect_buttons "$work
$second
94 727 112 745" "Work deleted"
expect_soon stored_groups "NumGroups 2, LastActiveGroup 0
Gear / Gear
Games / Games" "groups saved after the delete"

probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
echo "strips commands: ok"
