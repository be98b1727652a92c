#!/usr/bin/env bash
# The configuration window's keyboard: Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn
# and Ctrl+PgUp step through the pages in the left bar's order, round the
# ends; Tab steps through each page in its visual order and reaches the bar's
# flat buttons, and Enter presses the focused one.
source "$(dirname "$0")/lib.sh"

reset_plain_store
start_program "$DIST_DIR/config.exe"
config=$!
probe wait "${CONFIG[@]}" 30 || fail "the configuration window did not appear"
wait_config_control Apply
sleep 0.5

# The page shown, by a control only it has (one look at the window).
shown_page() {
  local texts page
  texts=$(probe children "${CONFIG[@]}" | cut -f3)
  for page in Appearance:"Always on top" Folders:"Add menu button" Icons:"Add fast link" \
    Clipboard:"Write header to file"; do
    grep -qxF "${page#*:}" <<<"$texts" && printf '%s ' "${page%%:*}"
  done
  echo
}
expect_soon shown_page "Appearance " "the first page"

steps=(
  "ctrl+Tab Folders" "ctrl+Tab Icons" "ctrl+Tab Clipboard" "ctrl+Tab Appearance"
  "ctrl+shift+Tab Clipboard" "ctrl+shift+Tab Icons"
  "ctrl+Next Clipboard" "ctrl+Next Appearance" "ctrl+Prior Clipboard"
)
for step in "${steps[@]}"; do
  read -r key page <<<"$step"
  xdotool key "$key"
  expect_soon shown_page "$page " "the page after $key"
done

# Tab steps through each page in its visual order: from one control to the
# next it never goes back up, unless to a column right of the one it left.
# The left bar comes before the page and Apply and Close after it.
# The Tab order as winprobe lists it; a run of winprobe that fails is tried
# again, as Wine now and then ends a helper at its start.
tab_order() {
  local try
  for try in 1 2 3; do
    probe taborder "${CONFIG[@]}" && return 0
    sleep 0.5
  done
  echo "no Tab order could be read"
}
page_out_of_order() {
  tab_order | awk -F'\t' '
    $1 == "TessaroFlatButton" && $3 ~ /^(Appearance|Folders|Icons|Clipboard|About|Apply|Close)$/ { next }
    { split($2, r, " ") }
    { n++ }
    n > 1 && r[2] < top - 4 && r[1] < right { print "\"" $3 "\" (" $2 ") after \"" text "\"" }
    { top = r[2]; right = r[3]; text = $3 }
    END { if (n < 5) print "only " n " controls reached" }'
}
for page in Clipboard Appearance Folders Icons; do
  expect_soon shown_page "$page " "the page $page for its Tab order"
  order=$(page_out_of_order)
  [ -z "$order" ] || fail "Tab on $page goes back: $order"
  xdotool key ctrl+Tab
done

# From the window itself Tab goes to the Appearance button, then to the
# Folders button; Enter presses that.
xdotool key ctrl+Next
expect_soon shown_page "Appearance " "the page before the Tab keys"
xdotool key Tab Tab Return
expect_soon shown_page "Folders " "the page after Enter on the Folders button"

for try in 1 2 3; do probe close "${CONFIG[@]}" && break; sleep 0.5; done
wait_exit "$config" 20 || fail "config.exe did not end when closed"
echo "config keys: ok"
