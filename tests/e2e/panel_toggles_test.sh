#!/usr/bin/env bash
# "Always on top" between the panel's menu and the configuration program:
# unticked in the menu, it reaches the store before Configuration... starts,
# so Apply there keeps it; ticked in the configuration program, Apply and
# Close make the running panel's collapsed stub stay on top at once. (Without
# Always on top only the open panel is on top; the stub then is not.)
source "$(dirname "$0")/lib.sh"

reset_plain_store
set_value '\Appearance' OnTop 1
start_program "$DIST_DIR/tessaro.exe"
wait_panel
topmost() { probe topmost "${FORM[@]}"; }
stub() { probe rect "${FORM[@]}" | awk '{ print $3 - $1 }'; }
expect_soon stub 10 "the collapsed stub"
expect_eq "$(topmost)" topmost "the stub stored on top"

# Picks the panel menu's item $1 rows down, opened on the stub.
panel_menu() {
  xdotool mousemove 5 729 click 3
  probe menu 5 >/dev/null || fail "no panel menu"
  local i
  for i in $(seq 1 "$1"); do xdotool key Down; done
  xdotool key Return
}
# Runs Configuration..., clicks the configuration controls named, Apply, Close.
configure() {
  panel_menu 4
  probe wait "${CONFIG[@]}" 30 || fail "Configuration... opened no window"
  wait_config_control Apply
  local control
  for control in "$@"; do click_config "$control" box; done
  click_config Apply
  click_config Close
  probe gone "${CONFIG[@]}" 20 || fail "Close left the configuration window"
  # The panel slides open after the configuration program; a click closes it.
  expect_soon stub 1024 "the panel after the configuration program"
  click 5 729
  expect_soon stub 10 "the stub again"
}

panel_menu 1  # Always on top
expect_soon topmost normal "the stub once Always on top was unticked"
configure
expect_eq "$(reg_value "$TS_KEY\\Appearance" OnTop)" 0 "OnTop after Apply in the configuration program"
expect_soon topmost normal "the stub after the configuration program"

configure "Always on top"
expect_eq "$(reg_value "$TS_KEY\\Appearance" OnTop)" 1 "OnTop after ticking it in the configuration program"
expect_soon topmost topmost "the stub once Always on top was ticked in the configuration program"

probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
expect_eq "$(reg_value "$TS_KEY\\Appearance" OnTop)" 1 "OnTop after the panel closed"
echo "panel toggles: ok"
