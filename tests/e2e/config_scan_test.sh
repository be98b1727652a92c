#!/usr/bin/env bash
# "Add links to files from folder tree" on a tree of many programs: while it
# runs, "Searching for programs..." with a running count and a Stop button
# stand in the icon settings' row (saved as build/screenshots/scan.png); Stop
# ends it, the settings' row comes back, and Apply stores exactly the links
# the list shows.
source "$(dirname "$0")/lib.sh"

SHOTS=$E2E_ROOT/build/screenshots
TREE="$WINEPREFIX/drive_c/zz_scan_e2e"
TOTAL=20000
for d in $(seq 1 40); do
  mkdir -p "$TREE/dir$d"
  (cd "$TREE/dir$d" && touch $(seq -f "tool%03g.exe" 1 $((TOTAL / 40))))
done

reset_plain_store
set_value '\Groups' NumGroups 1
set_value '\Groups\Group1' Name Tools
set_value '\Groups\Group1' Hint Tools
set_value '\Groups\Group1' NumItems 0
# Started in C:\, so that the folder browser opens on My Computer.
cd "$WINEPREFIX/drive_c"
start_program "$DIST_DIR/config.exe"
probe wait "${CONFIG[@]}" 30 || fail "the configuration window did not appear"
wait_config_control Apply
click_config Icons
wait_config_control "Add fast link"
read -r l t r b <<<"$(probe children "${CONFIG[@]}" | awk -F'\t' '$1 == "ListBox" { print $2; exit }')"
click $((l + 20)) $((t + 8))  # the group Tools

# The scan's button: the flat button without a caption on the links' row.
read -r l t r b <<<"$(probe children "${CONFIG[@]}" | awk -F'\t' '$1 == "TessaroFlatButton" && $3 == "" { print $2; exit }')"
[ -n "$b" ] || fail "no scan button"
click $(((l + r) / 2)) $(((t + b) / 2))
browse_to_c_folder zz_sc

# The running count, as the status label shows it.
found() {
  probe children "${CONFIG[@]}" | awk -F'\t' '$3 ~ /^Searching for programs\.\.\. [0-9]+$/ { print $3; exit }' |
    awk '{ print $NF }'
}
first=""
for i in $(seq 1 100); do
  first=$(found)
  [ -n "$first" ] && [ "$first" -gt 0 ] && break
  sleep 0.1
done
[ -n "$first" ] || fail "no running count while the scan ran"
[ -n "$(config_control Stop)" ] || fail "no Stop button while the scan ran"
[ -z "$(config_control "Delay on create icons")" ] || fail "the icon settings stayed beside the scan's status"
mkdir -p "$SHOTS"
import -window root "$SHOTS/scan.png"
later=$(found)
[ -n "$later" ] && [ "$later" -ge "$first" ] || fail "the count went from $first to '$later'"
click_config Stop
expect_soon "config_control Stop" "" "the Stop button once stopped"
wait_config_control "Delay on create icons"

click_config Apply
# Apply writes what the scan found (thousands of links) through its journal,
# the count before the links: the list is read once the count is there and
# the journal has gone, that is, once the save has ended.
stored=""
for i in $(seq 1 300); do
  stored=$(reg_value "$TS_KEY\\Groups\\Group1" NumItems)
  [ -n "$stored" ] && [ "$stored" != 0 ] && break
  sleep 0.1
done
for i in $(seq 1 300); do
  reg_cmd query "$TS_KEY\\SaveJournal" >/dev/null 2>&1 || break
  sleep 0.1
done
reg_cmd query "$TS_KEY\\SaveJournal" >/dev/null 2>&1 && fail "Apply's save did not end in 30 s"
[ -n "$stored" ] && [ "$stored" -gt 0 ] && [ "$stored" -lt "$TOTAL" ] ||
  fail "Stop left $stored of $TOTAL links (expected some, not all)"
last_item=$(reg_value "$TS_KEY\\Groups\\Group1" "Item$stored" || true)
[[ "$last_item" == 'C:\zz_scan_e2e\dir'*'\tool'*'.exe' ]] || fail "the last stored link is '$last_item'"
[ -z "$(reg_value "$TS_KEY\\Groups\\Group1" "Item$((stored + 1))")" ] || fail "a link stored past NumItems"

probe close "${CONFIG[@]}"
probe gone "${CONFIG[@]}" 20 || fail "the configuration window did not close"
echo "config scan: ok ($stored of $TOTAL found before Stop)"
