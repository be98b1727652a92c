#!/usr/bin/env bash
# The panel on denser screens: with the desktop at 96, 120 and 144 DPI (the
# prefix's LogPixels, which every program started afterwards reads) the
# program runs DPI aware, and the stub, the group, folder and link buttons,
# the gaps between them and the panel's height are the 96-DPI sizes scaled,
# while the captions' fonts follow by themselves. At 96 DPI every pixel is
# as the other tests expect it. A scale change while the panel runs
# (WM_DPICHANGED) rebuilds it at the new size. At 144 DPI the stub, the
# opened panel and a folder menu are saved as pictures in
# build/screenshots/high-dpi/, and the folder menu once more after a change
# from 96 DPI.
source "$(dirname "$0")/lib.sh"

DESKTOP='HKCU\Control Panel\Desktop'
SHOTS=$E2E_ROOT/build/screenshots/high-dpi
mkdir -p "$SHOTS"
# The other tests share this prefix: it goes back to 96 DPI however this ends.
restore_dpi() { reg_cmd delete "$DESKTOP" /v LogPixels /f >/dev/null 2>&1 || true; }
trap 'restore_dpi; e2e_cleanup' EXIT

# The manifest asks for per-monitor (version 2) awareness; Wine 8 reports
# version-2 windows as plain per-monitor ones.
grep -a -q 'PerMonitorV2, PerMonitor' "$DIST_DIR/tessaro.exe" || fail "the manifest does not ask for PerMonitorV2"

FILES="$WINEPREFIX/drive_c/high_dpi_e2e"
mkdir -p "$FILES/docs/inner"
: >"$FILES/notes.txt"
reset_plain_store
set_value '\Dirs' NumDirs 1
set_value '\Dirs' Nam1 Docs
set_value '\Dirs' Dir1 'C:\high_dpi_e2e\docs'
set_value '\Groups' NumGroups 1
set_value '\Groups\Group1' Name Work
set_value '\Groups\Group1' Hint Work
set_value '\Groups\Group1' NumItems 2
set_value '\Groups\Group1' Nam1 Notes
set_value '\Groups\Group1' Item1 'C:\high_dpi_e2e\notes.txt'
set_value '\Groups\Group1' Nam2 Shell
set_value '\Groups\Group1' Item2 'C:\windows\system32\cmd.exe'

# A 96-DPI size at the current DPI, rounded as the programs round.
scaled() { echo $((($1 * DPI + 48) / 96)); }

button_count() { buttons | wc -l; }

# Checks the opened panel (its top $1) at $DPI. Buttons, in order: the
# group, the folder button, the two links.
check_open_panel() {
  local top=$1 rects gl gt gr gb l1 t1 r1 b1 l2 t2 r2 b2 edge
  # The window can stand open a moment before all its buttons are shown.
  expect_soon button_count 4 "$DPI DPI: visible buttons"
  mapfile -t rects < <(buttons)
  read -r gl gt gr gb <<<"${rects[0]}"
  read -r fl ft fr fb <<<"${rects[1]}"
  read -r l1 t1 r1 b1 <<<"${rects[2]}"
  read -r l2 t2 r2 b2 <<<"${rects[3]}"
  expect_eq "$gl $gt $((gr - gl))" "$(scaled 10) $((top + $(scaled 1))) $(scaled 80)" "$DPI DPI: the group button's left, top and width"
  expect_eq "$fl $ft $((fr - fl))" "$((gr + $(scaled 4))) $((top + $(scaled 1))) $(scaled 60)" "$DPI DPI: the folder button's left, top and width"
  edge=$(($(scaled 16) + $(scaled 2)))
  expect_eq "$l1 $t1 $((r1 - l1)) $((b1 - t1))" "$fl $((top + fb - ft + $(scaled 2))) $edge $edge" "$DPI DPI: the first link"
  expect_eq "$l2 $t2 $((r2 - l2))" "$((r1 + $(scaled 3))) $t1 $edge" "$DPI DPI: the second link"
  # The panel: icon, folder row (its caption's height) and 7 more.
  expect_eq "$((748 - top))" "$(($(scaled 16) + fb - ft + $(scaled 7)))" "$DPI DPI: the panel's height"
}

for DPI in 96 120 144; do
  reg_cmd add "$DESKTOP" /v LogPixels /t REG_DWORD /d "$DPI" /f >/dev/null
  start_program "$DIST_DIR/tessaro.exe"
  wait_panel
  panel=${E2E_PIDS[-1]}

  case "$(probe dpi "${FORM[@]}")" in
    "per-monitor-v2 "* | "per-monitor "*) ;;
    *) fail "$DPI DPI: the panel is not DPI aware: $(probe dpi "${FORM[@]}")" ;;
  esac

  # The stub: scaled 10 wide, above the 20-pixel taskbar.
  read -r left top right bottom <<<"$(probe rect "${FORM[@]}")"
  expect_eq "$left $right $bottom" "0 $(scaled 10) 748" "$DPI DPI: the stub's left, right and bottom"
  height=$((bottom - top))
  [ "$DPI" = 144 ] && import -window root "$SHOTS/panel-stub-144dpi.png"

  click 3 $((top + height / 2))
  expect_soon "probe rect ${FORM[*]}" "0 $top 1024 748" "$DPI DPI: the panel opened"

  check_open_panel "$top"
  [ "$DPI" = 96 ] && row96=$((fb - ft))
  [ "$DPI" = 96 ] || [ $((fb - ft)) -gt "$row96" ] || fail "$DPI DPI: the folder row is no higher than at 96 DPI"

  if [ "$DPI" = 144 ]; then
    import -window root "$SHOTS/panel-open-144dpi.png"
    click $(((fl + fr) / 2)) $(((ft + fb) / 2))
    probe menu 10 >/dev/null || fail "the folder button opened no menu at 144 DPI"
    sleep 0.5
    import -window root "$SHOTS/folder-menu-144dpi.png"
    xdotool key Escape
  fi
  if [ "$DPI" = 96 ]; then
    # Windows tells a per-monitor aware window when its screen's scale
    # changes: the open panel is built anew at the new size and stays open.
    probe dpichange "${FORM[@]}" 144 || fail "the panel took no WM_DPICHANGED"
    DPI=144
    expect_soon button_count 4 "the panel's buttons after the change to 144 DPI"
    read -r left top right bottom <<<"$(probe rect "${FORM[@]}")"
    expect_eq "$left $right $bottom" "0 1024 748" "after the change to 144 DPI: the panel's left, right and bottom"
    check_open_panel "$top"
    [ $((fb - ft)) -gt "$row96" ] || fail "after the change to 144 DPI: the folder row's font did not grow"
    click $(((fl + fr) / 2)) $(((ft + fb) / 2))
    probe menu 10 >/dev/null || fail "the folder button opened no menu after the change to 144 DPI"
    sleep 0.5
    import -window root "$SHOTS/folder-menu-after-change-to-144dpi.png"
    xdotool key Escape
    probe gone "#32768" "*" 5 || fail "the folder menu stayed open"
    DPI=96
  fi
  probe close "${FORM[@]}"
  wait_exit "$panel" || fail "$DPI DPI: the panel did not close"
done
echo "pictures at 144 DPI: $SHOTS/panel-stub-144dpi.png $SHOTS/panel-open-144dpi.png $SHOTS/folder-menu-144dpi.png"
echo "and after a change from 96 to 144 DPI: $SHOTS/folder-menu-after-change-to-144dpi.png"
