#!/usr/bin/env bash
# The real configuration program in the Wine desktop: its dialog opens
# centred with a taskbar button and every page button, a check box changed
# and applied reaches the registry, Close ends the program; and with the
# panel: a location change applied there moves the running panel to the
# other edge.
source "$(dirname "$0")/lib.sh"

reset_plain_store
set_value '\Appearance' OnTop 1
set_value '' NeedRefresh 1

start_program "$DIST_DIR/config.exe"
config_pid=${E2E_PIDS[-1]}
probe wait "${CONFIG[@]}" 30 || fail "the configuration window did not appear"
wait_config_control Apply
# Centred on the 1024x768 screen with a client area of 477 x 321.
read -r l t r b <<<"$(probe rect "${CONFIG[@]}")"
[ $((l + r)) -ge 1022 ] && [ $((l + r)) -le 1026 ] || fail "not centred across: $l $r"
[ $((r - l)) -ge 477 ] && [ $((r - l)) -le 490 ] || fail "window width $((r - l))"
for text in Appearance Folders Icons Clipboard About Apply Close "Always on top" " Location "; do
  [ -n "$(config_control "$text")" ] || fail "no '$text' in the window"
done
expect_eq "$(reg_value "$TS_KEY" NeedRefresh)" "0" "NeedRefresh at start"
# A window of its own on the taskbar and in Alt+Tab: unowned, an app window.
taskbar=$(probe taskbar "${CONFIG[@]}")
case "$taskbar" in "button visible=1 owner=no "*"appwindow=1 toolwindow=0") ;; *) fail "taskbar: $taskbar" ;; esac
[ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/appearance.png"

# "Always on top" off, Apply: the registry has it, NeedRefresh stays 0.
click_config "Always on top" box
click_config Apply
on_top() { reg_value "$TS_KEY\\Appearance" OnTop; }
expect_soon on_top "0" "OnTop after Apply"
expect_eq "$(reg_value "$TS_KEY" NeedRefresh)" "0" "NeedRefresh after a plain change"
expect_eq "$(reg_value "$TS_KEY" Version)" "1.2.1" "Version"

# The menu button width (the page's first edit): 9999 typed is clamped to
# 500 when the field loses the focus, and the Down key steps it by one.
read -r l t r b <<<"$(probe children "${CONFIG[@]}" | awk -F'\t' '$1 == "Edit" { print $2; exit }')"
[ -n "$b" ] || fail "no edit on the Appearance page"
click $((l + 10)) $(((t + b) / 2))
xdotool key End shift+Home
xdotool type 9999
xdotool key Tab
menu_width() { probe text "${CONFIG[@]}" Edit; }
expect_soon menu_width "500" "menu button width after leaving the field"
# A little to the right: a click on the first spot this soon would be a
# double click, which leaves the focus where it is.
click $((l + 25)) $(((t + b) / 2))
xdotool key Down
expect_soon menu_width "499" "menu button width after the Down key"
click_config Apply
stored_width() { reg_value "$TS_KEY\Appearance" MenuButWidth; }
expect_soon stored_width "499" "MenuButWidth after Apply"

# The Clipboard page: a header field typed into and applied.
click_config Clipboard
[ -n "$(config_control "Write header to file")" ] || fail "the Clipboard page did not show"
[ -z "$(config_control "Always on top")" ] || fail "the Appearance page stayed visible"
click_config "Write timestamp to file" box
click_config Apply
time_stamp() { reg_value "$TS_KEY\\Clipboard" WriteTimeStamp; }
expect_soon time_stamp "0" "WriteTimeStamp after Apply"

# Escape closes the dialog without writing.
click_config "Write header to file" box
xdotool key Escape
wait_exit "$config_pid" 20 || fail "config.exe did not end on Escape"
expect_eq "$(reg_value "$TS_KEY\\Clipboard" WriteHeader)" "1" "WriteHeader after Escape"

# The round trip: the bottom panel's Configuration..., location Top, Apply,
# Close; the panel comes back open along the top edge.
start_program "$DIST_DIR/tessaro.exe"
probe wait "${FORM[@]}" 30 || fail "the panel window did not appear"
panel_rect() { probe rect "${FORM[@]}"; }
expect_soon panel_rect "0 710 10 748" "collapsed stub at the bottom"
click 5 729
expect_soon panel_rect "0 710 1024 748" "expanded at the bottom"
xdotool mousemove 1000 740 click 3
probe menu 5 >/dev/null || fail "no popup menu for Configuration..."
xdotool key Down Down Down Down Return
probe wait "${CONFIG[@]}" 30 || fail "Configuration... opened no window"
wait_config_control Top
click_config Top box
click_config Apply
need_refresh() { reg_value "$TS_KEY" NeedRefresh; }
expect_soon need_refresh "1" "NeedRefresh after a location change"
expect_eq "$(reg_value "$TS_KEY\\Appearance" PanelTop)" "1" "PanelTop"
click_config Close
probe gone "${CONFIG[@]}" 20 || fail "Close left the configuration window"
expect_soon panel_rect "0 0 1024 38" "the panel along the top edge"

probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
echo "config window: ok"
