#!/usr/bin/env bash
# The real panel in the Wine desktop (1024x768, 20-pixel taskbar at the
# bottom): it starts as a stub above the taskbar with no taskbar button,
# opens on a click, offers its popup menu, hides itself after the delay, and
# saves the lists when it is closed.
source "$(dirname "$0")/lib.sh"

rect() { probe rect "${FORM[@]}"; }
# Waits up to 5 s for the panel's rectangle to become $1.
expect_rect() { expect_soon rect "$1" "$2"; }

reset_store
# A click alone must toggle: no expanding by merely moving onto the stub.
set_value '\Appearance' ShowPanelOnMouseMove 0
set_value '\Appearance' AutoHideDelay 1000

start_program "$DIST_DIR/tessaro.exe"
probe wait "${FORM[@]}" 30 || fail "the panel window did not appear"
expect_rect "0 710 10 748" "collapsed stub"

taskbar=$(probe taskbar "${FORM[@]}")
case "$taskbar" in none*) ;; *) fail "the panel has a taskbar button: $taskbar" ;; esac
case "$taskbar" in *"owner=yes owner_visible=0 appwindow=0"*) ;; *) fail "panel window: $taskbar" ;; esac
app=$(probe taskbar TessaroApplication Tessaro)
case "$app" in none*visible=0*) ;; *) fail "the application window shows: $app" ;; esac

click 5 729
expect_rect "0 710 1024 748" "expanded by a click"

# The popup menu opens on a right click over the surface and closes with Escape.
xdotool mousemove 1000 740 click 3
probe menu 5 >/dev/null || fail "no popup menu after a right click"
xdotool key Escape
probe gone "#32768" "*" 5 || fail "the popup menu stayed open"

# Moving over the surface arms the auto-hide timer; off the panel it collapses.
xdotool mousemove 990 735 mousemove 1000 740
xdotool mousemove 500 300
expect_rect "0 710 10 748" "collapsed by auto-hide"

# Configuration...: the panel collapses, runs config.exe (which writes
# NeedRefresh = 0 at its start), waits for its window to close and opens again.
set_value '' NeedRefresh 1
click 5 729
expect_rect "0 710 1024 748" "expanded before Configuration..."
xdotool mousemove 1000 740 click 3
probe menu 5 >/dev/null || fail "no popup menu for Configuration..."
xdotool key Down Down Down Down Return
probe wait "${CONFIG[@]}" 30 || fail "no configuration window"
need_refresh() { reg_value "$TS_KEY" NeedRefresh; }
expect_soon need_refresh "0" "NeedRefresh at the configuration program's start"
expect_rect "0 710 10 748" "collapsed while the configuration program runs"
probe close "${CONFIG[@]}"
# The panel opens again only once config.exe has ended.
expect_rect "0 710 1024 748" "expanded after the configuration program"

# About: config.exe /about shows its about box, not waited for.
xdotool mousemove 1000 740 click 3
probe menu 5 >/dev/null || fail "no popup menu for About"
# Keys posted to the menu itself: the panel need not be the foreground window
# again after the configuration window has gone.
probe keys "#32768" "*" 26 26 27 0D
probe wait TessaroForm "About Tessaro" 20 || fail "no about box"
probe close TessaroForm "About Tessaro"
probe gone TessaroForm "About Tessaro" 10 || fail "the about box stayed"

probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"

expect_eq "$(reg_value "$TS_KEY" Version)" "1.2.1" "Version"
for flag in "${SHELL_FOLDER_FLAGS[@]}"; do
  expect_eq "$(reg_value "$TS_KEY\\Dirs" "$flag")" "1" "Dirs $flag"
done
expect_eq "$(reg_value "$TS_KEY\\Dirs" NumDirs)" "0" "NumDirs"
expect_eq "$(reg_value "$TS_KEY\\Groups" NumGroups)" "1" "NumGroups"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group1" Name)" "Programs" "group name"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group1" Hint)" "Programs" "group hint"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group1" NumItems)" "0" "NumItems"
expect_eq "$(reg_value "$TS_KEY\\Groups" LastActiveGroup)" "0" "LastActiveGroup"
echo "panel: ok"
