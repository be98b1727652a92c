#!/usr/bin/env bash
# The packages of the dist folder under test (the i686 one, which people get,
# when run from tools/test). The zip holds the dist folder as Tessaro/. A silent install into a folder with blanks in its path puts the
# programs, language packs and help there, adds the Start-menu entries and the
# Add/Remove Programs entry, and no log-on start; the panel starts from its
# shortcut. Installing again with the log-on box ticked closes the running
# panel and adds the log-on start, which a silent upgrade keeps. A silent
# uninstall closes the running panel and removes all of it but the settings;
# the uninstaller's "Remove my settings" box removes those too.
source "$(dirname "$0")/lib.sh"

# Shortcuts written under Wine would otherwise also land in the desktop's menus.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaro'
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
INSTALL_WIN='C:\Program Files Test\Tessaro'
INSTALL_DIR=$WINEPREFIX/drive_c/Program\ Files\ Test/Tessaro
START_MENU=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
# Start-menu entry and the program it starts.
SHORTCUTS=("Tessaro.lnk:tessaro.exe" "Tessaro Configuration.lnk:config.exe")
# The folder tools/package packs, and its architecture.
dist=$DIST_DIR
arch=$(basename "$dist")
# A 32-bit installer's machine-wide entries land in the registry's 32-bit view.
[ "$arch" = x86_64 ] || UNINSTALL_KEY=${UNINSTALL_KEY/HKLM\\Software\\/HKLM\\Software\\WOW6432Node\\}

"$E2E_ROOT/tools/package" --no-build --out "$E2E_TMP/packages" "$arch" >"$E2E_TMP/package.log" 2>&1 ||
  fail "tools/package: $(cat "$E2E_TMP/package.log")"
setup=$(echo "$E2E_TMP"/packages/tessaro-*-"$arch"-setup.exe)
[ -f "$setup" ] || fail "no installer: $(ls "$E2E_TMP/packages")"
version=${setup##*/tessaro-}
version=${version%-"$arch"-setup.exe}

# Files under a folder, relative to it, one per line.
files_in() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }

zipped=$(unzip -Z1 "$E2E_TMP/packages/tessaro-$version-$arch.zip" | grep -v '/$' | LC_ALL=C sort)
expect_eq "$zipped" "$(files_in "$dist" | sed 's|^|Tessaro/|')" "files in the zip"

silent_install() {
  # /D= must come last and unquoted; Wine joins these words with blanks.
  WINE_TIMEOUT=60 wine_run "$setup" /S '/D=C:\Program' Files 'Test\Tessaro' >"$E2E_TMP/setup.log" 2>&1 ||
    fail "the silent install failed: $(cat "$E2E_TMP/setup.log")"
}

# A silent uninstall that runs in place (_?=, last and unquoted like /D=) and
# so is waited for; it cannot remove itself then, and the test does.
silent_uninstall() {
  WINE_TIMEOUT=60 wine_run "$INSTALL_DIR/uninstall.exe" /S '_?=C:\Program' Files 'Test\Tessaro' \
    >"$E2E_TMP/uninstall.log" 2>&1 ||
    fail "the silent uninstall failed: $(cat "$E2E_TMP/uninstall.log")"
  expect_eq "$(files_in "$INSTALL_DIR")" "uninstall.exe" "files left by the uninstall"
  rm -r "$INSTALL_DIR"
}

start_panel() {
  start_program start.exe /unix "$START_MENU/Tessaro.lnk"
  wait_panel
}

# The installer's or uninstaller's window (their titles change from page to
# page), its controls as "class<TAB>rect<TAB>text".
wizard_controls() { probe children "#32770" "*"; }
# Waits up to 20 s for a wizard control with class $1 and text $2 and prints
# its "left top right bottom".
wait_wizard_control() {
  local rect end=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$end" ]; do
    # A wizard not shown yet has no controls.
    rect=$({ wizard_controls 2>/dev/null || true; } |
      awk -F'\t' -v c="$1" -v t="$2" '$1 == c && $3 == t { print $2; exit }')
    [ -n "$rect" ] && { echo "$rect"; return 0; }
    sleep 0.1
  done
  fail "no $1 '$2' in the wizard"
}
click_wizard_button() {
  local rect l t r b
  rect=$(wait_wizard_control Button "$1")
  read -r l t r b <<<"$rect"
  click $(((l + r) / 2)) $(((t + b) / 2))
}
# Ticks the second box of a components page (the first is the program, fixed):
# rows of 16 pixels, the box 9 pixels in from the list's corner.
tick_second_component() {
  local rect l t r b
  rect=$(wait_wizard_control SysTreeView32 "")
  read -r l t r b <<<"$rect"
  click $((l + 9)) $((t + 9 + 16))
}

reset_store
set_value '\Appearance' AutoHidePanel 0

# A silent install.
silent_install
expect_eq "$(files_in "$INSTALL_DIR")" "$(printf '%s\n' "$(files_in "$dist")" uninstall.exe | LC_ALL=C sort)" \
  "installed files"
while read -r file; do
  cmp -s "$dist/$file" "$INSTALL_DIR/$file" || fail "$file differs from the dist folder's"
done < <(files_in "$dist")

entry=$(reg_cmd query "$UNINSTALL_KEY") || fail "no uninstall entry"
# A value of the entry, read from one query of the whole key.
entry_value() { awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^  /, ""); print }' <<<"$entry"; }
uninstaller="\"$INSTALL_WIN\\uninstall.exe\""
while IFS='|' read -r name expected; do
  expect_eq "$(entry_value "$name")" "$expected" "uninstall entry $name"
done <<EOF
DisplayName|Tessaro
DisplayVersion|$version
Publisher|Orvenset
UninstallString|$uninstaller
QuietUninstallString|$uninstaller /S
InstallLocation|$INSTALL_WIN
DisplayIcon|$INSTALL_WIN\\tessaro.exe,0
NoModify|0x1
NoRepair|0x1
EOF
# In KiB: the installed files' size, give or take one KiB a file.
size=$(($(entry_value EstimatedSize)))
bytes=$(find "$INSTALL_DIR" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
count=$(find "$INSTALL_DIR" -type f | wc -l)
off=$((size - bytes / 1024))
[ "${off#-}" -le "$count" ] || fail "EstimatedSize $size KiB for $bytes bytes"
expect_eq "$(reg_value "$RUN_KEY" Tessaro)" "" "log-on start after a silent install"

for shortcut in "${SHORTCUTS[@]}"; do
  lnk=$START_MENU/${shortcut%%:*}
  [ -f "$lnk" ] || fail "no Start-menu entry ${shortcut%%:*}"
  strings -a "$lnk" | grep -qxF "$INSTALL_WIN\\${shortcut#*:}" ||
    fail "${shortcut%%:*} does not start $INSTALL_WIN\\${shortcut#*:}"
done
start_panel

# Installing again through the pages, log-on start ticked, closes the panel.
start_program "$setup"
setup_pid=$!
click_wizard_button "&Next >"
wait_wizard_control Static "Choose Components" >/dev/null
tick_second_component
click_wizard_button "&Next >"
wait_wizard_control Static "Choose Install Location" >/dev/null
click_wizard_button "&Install"
click_wizard_button "&Finish"
wait_exit "$setup_pid" 10 || fail "the installer did not end"
probe gone "${FORM[@]}" 1 || fail "the installer left the panel running"
expect_eq "$(reg_value "$RUN_KEY" Tessaro)" "\"$INSTALL_WIN\\tessaro.exe\"" "log-on start when ticked"
# A silent upgrade keeps it.
silent_install
expect_eq "$(reg_value "$RUN_KEY" Tessaro)" "\"$INSTALL_WIN\\tessaro.exe\"" "log-on start after an upgrade"

# A silent uninstall closes the panel and keeps the settings.
start_panel
silent_uninstall
probe gone "${FORM[@]}" 1 || fail "the uninstall left the panel running"
for shortcut in "${SHORTCUTS[@]}"; do
  [ ! -e "$START_MENU/${shortcut%%:*}" ] || fail "the uninstall left the Start-menu entry ${shortcut%%:*}"
done
reg_cmd query "$UNINSTALL_KEY" >/dev/null 2>&1 && fail "the uninstall left its entry"
expect_eq "$(reg_value "$RUN_KEY" Tessaro)" "" "log-on start after the uninstall"
expect_eq "$(reg_value "$TS_KEY\\Appearance" AutoHidePanel)" "0" "a kept setting"
# What the panel saved as it was closed, the installed version's.
expect_eq "$(reg_value "$TS_KEY" Version)" "$version" "the installed panel's version"

# "Remove my settings" on the uninstaller's page.
silent_install
# The uninstaller started plainly copies itself away and runs that copy,
# which removes the folder as a whole.
start_program "$INSTALL_DIR/uninstall.exe"
tick_second_component
click_wizard_button "&Uninstall"
# The Close button is there, disabled, while the uninstall runs: a click counts once it has ended.
wait_wizard_control Static "Uninstallation Complete" >/dev/null
click_wizard_button "&Close"
probe gone "#32770" "*" 20 || fail "the uninstaller stayed open after Close"
# The copy finishes removing the folder as it ends, which takes a moment under emulation.
for _ in $(seq 1 200); do [ -e "$INSTALL_DIR" ] || break; sleep 0.1; done
[ ! -e "$INSTALL_DIR" ] || fail "the uninstall left $(files_in "$INSTALL_DIR" | tr '\n' ' ')"
reg_cmd query "$UNINSTALL_KEY" >/dev/null 2>&1 && fail "the uninstall left its entry"
reg_cmd query "$TS_KEY" >/dev/null 2>&1 && fail "the settings stayed although their removal was ticked"
echo "package: ok"
