#!/usr/bin/env bash
# "Always on top" between the panel's menu and the configuration program:
# unticked in the menu, it reaches the store before Configuration... starts,
# so Apply there keeps it; ticked in the configuration program, Apply and
# Close make the running panel stay on top again at once.
source "$(dirname "$0")/lib.sh"

reset_plain_store
set_value '\Appearance' OnTop 1
start_program "$DIST_DIR/tessaro.exe"
wait_panel
click 5 729
panel_width() { probe rect "${FORM[@]}" | awk '{ print $3 - $1 }'; }
expect_soon panel_width 1024 "the panel's width once open"
topmost() { probe topmost "${FORM[@]}"; }
expect_eq "$(topmost)" topmost "the panel stored on top"

# Picks the panel menu's item $1 rows down.
panel_menu() {
  xdotool mousemove 1000 740 click 3
  probe menu 5 >/dev/null || fail "no panel menu"
  local i
  for i in $(seq 1 "$1"); do xdotool key Down; done
  xdotool key Return
}

panel_menu 1  # Always on top
expect_soon topmost normal "the panel once Always on top was unticked"
panel_menu 4  # Configuration...
probe wait "${CONFIG[@]}" 30 || fail "Configuration... opened no window"
wait_config_control Apply
click_config Apply
expect_soon "reg_value $TS_KEY\\Appearance OnTop" 0 "OnTop after Apply in the configuration program"
click_config Close
probe gone "${CONFIG[@]}" 20 || fail "Close left the configuration window"
expect_soon topmost normal "the panel after the configuration program"

panel_menu 4
probe wait "${CONFIG[@]}" 30 || fail "Configuration... opened no window"
wait_config_control Apply
click_config "Always on top" box
click_config Apply
expect_soon "reg_value $TS_KEY\\Appearance OnTop" 1 "OnTop after ticking it in the configuration program"
click_config Close
probe gone "${CONFIG[@]}" 20 || fail "Close left the configuration window"
expect_soon topmost topmost "the panel once Always on top was ticked in the configuration program"

probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
expect_eq "$(reg_value "$TS_KEY\\Appearance" OnTop)" 1 "OnTop after the panel closed"
echo "panel toggles: ok"
