# Shared steps of the whole-program tests: they run the real programs in the
# Wine desktop (prepared by tools/test, or here when a script runs alone) and
# look at them with winprobe, xdotool and `reg query`.
set -euo pipefail
E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$E2E_ROOT/tools/wine-env"
DIST_DIR=${DIST_DIR:-$E2E_ROOT/build/dist/x86_64}
WINPROBE=${WINPROBE:-$E2E_ROOT/build/x86_64/winprobe.exe}
E2E_TMP=$(mktemp -d)
E2E_PIDS=()
TS_KEY='HKCU\Software\Orvenset\Tessaro'
# The panel window, as winprobe finds it.
FORM=(TessaroForm Tessaro)
# The configuration window.
CONFIG=(TessaroForm "Tessaro Configuration")
# The system's folder browser.
BROWSER=("#32770" "Browse for Folder")
# The eight shell-folder flags of the store's Dirs section.
SHELL_FOLDER_FLAGS=(Start_menu Desktop_menu Favorites_menu Personal_menu Recent_menu Templates_menu Disk_A_menu Disk_B_menu)

e2e_cleanup() {
  local status=$? pid
  if [ "$status" -ne 0 ] && [ -z "$E2E_FAILED" ] && [ -n "$E2E_LAST_ERROR" ]; then
    echo "FAIL: $E2E_LAST_ERROR" >&2
  fi
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$E2E_TMP"
  # A prefix of its own is a 1.4 GB copy: it goes with the test.
  if [ -n "${E2E_OWN_HARNESS:-}" ]; then
    wine_stop
    rm -rf "$WINEPREFIX"
  fi
  return 0
}
if [ -z "${WINEPREFIX:-}" ]; then
  E2E_OWN_HARNESS=1
  wine_start "$E2E_ROOT/build/wine/e2e-$$" "" private
fi
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  E2E_FAILED=1
  exit 1
}
# The last command that failed unchecked: when it ends the script (set -e),
# the cleanup says which it was.
E2E_FAILED=
E2E_LAST_ERROR=
set -E
trap 'E2E_LAST_ERROR="\"$BASH_COMMAND\" (line $LINENO of ${BASH_SOURCE[0]##*/}) ended with status $?"' ERR

# winprobe's output goes through a file: Wine's helpers inherit the pipes.
probe() {
  local out=$E2E_TMP/probe.out
  WINE_TIMEOUT=${PROBE_TIMEOUT:-30} wine_run "$WINPROBE" "$@" >"$out" 2>/dev/null || { cat "$out"; return 1; }
  tr -d '\r' <"$out"
}

# Runs Wine's reg tool. Now and then it exits at its own start without a
# word: such a run is tried again (a real failure says why).
reg_cmd() {
  local out=$E2E_TMP/reg.out try status
  for try in 1 2 3; do
    status=0
    WINE_TIMEOUT=30 wine_run reg.exe "$@" >"$out" 2>&1 || status=$?
    [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ "$try" -lt 3 ] && { sleep 1; continue; }
    break
  done
  tr -d '\r' <"$out"
  return "$status"
}

# Value of a registry value as `reg query` prints it (empty when missing).
reg_value() {
  reg_cmd query "$1" /v "$2" 2>/dev/null | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^  /, ""); print }'
}

# A text value read exactly, characters outside the console's code page
# included (`reg query` prints those as "?"): regedit exports it as UTF-16.
reg_text() {
  local file=$E2E_TMP/export.reg key=${1/#HKCU/HKEY_CURRENT_USER}
  rm -f "$file"
  WINE_TIMEOUT=30 wine_run regedit.exe /e "Z:${file//\//\\}" "$key" >/dev/null 2>&1 || return 1
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | awk -v section="[$key]" -v name="\"$2\"=" '
    /^\[/ { inside = ($0 == section); next }
    inside && index($0, name) == 1 {
      value = substr($0, length(name) + 1); gsub(/^"|"$/, "", value); gsub(/\\\\/, "\\", value); print value; exit
    }'
}

reset_store() { reg_cmd delete "$TS_KEY" /f >/dev/null 2>&1 || true; }

# Stores a text value: set_value '\Section' Name Text.
set_value() {
  local out
  out=$(reg_cmd add "$TS_KEY$1" /v "$2" /t REG_SZ /d "$3" /f) || fail "could not store $1 $2: $out"
}

# A fresh store for a panel that stays open (no slide on mouse moves, no
# auto-hide) and shows no drive or shell-folder buttons.
reset_plain_store() {
  reset_store
  set_value '\Appearance' ShowPanelOnMouseMove 0
  set_value '\Appearance' AutoHidePanel 0
  local flag
  for flag in "${SHELL_FOLDER_FLAGS[@]}"; do
    set_value '\Dirs' "$flag" 0
  done
}

# Starts a Windows program in the background and remembers it for cleanup.
start_program() {
  "$(wine_loader "$1")" "$@" >"$E2E_TMP/program.log" 2>&1 &
  E2E_PIDS+=($!)
}

# Waits until a background program has ended by itself (seconds, default 20).
wait_exit() {
  local pid=$1 limit=${2:-20} i
  for i in $(seq 1 $((limit * 10))); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

click() { xdotool mousemove "$1" "$2" click "${3:-1}"; }

# Waits up to 30 s for the panel window, then up to 5 s until it shows: the
# window exists a moment before its stub appears, and a click in between is lost.
wait_panel() {
  probe wait "${FORM[@]}" 30 || fail "the panel window did not appear"
  local i
  for i in $(seq 1 50); do
    case "$(probe taskbar "${FORM[@]}" 2>/dev/null)" in *" visible=1 "*) return 0 ;; esac
    sleep 0.1
  done
  fail "the panel window did not show"
}

# The panel's message and input boxes.
BOX=("#32770" Tessaro)
# The input or confirmation box: its non-empty static texts (only listed once
# the box is shown), the text its edit holds, and a click on one of its buttons.
box_texts() { probe children "${BOX[@]}" | awk -F'\t' '$1 == "Static" && $3 != "" { print $3 }'; }
edit_text() { probe text "${BOX[@]}" Edit; }
click_box_button() {
  local rect left top right bottom
  rect=$(probe children "${BOX[@]}" | awk -F'\t' -v text="$1" '$1 == "Button" && $3 == text { print $2 }')
  [ -n "$rect" ] || fail "no button $1 in the box"
  read -r left top right bottom <<<"$rect"
  click $(((left + right) / 2)) $(((top + bottom) / 2))
}
box_gone() { probe gone "${BOX[@]}" 5 || fail "the box stayed open after $1"; }

expect_eq() {
  [ "$1" = "$2" ] || fail "${3:-value}: expected '$2', got '$1'"
}

# Waits up to 5 s until the output of the command $1 is exactly $2; else fails with $3.
expect_soon() {
  local i got
  for i in $(seq 1 50); do
    got=$($1) || true  # a command that fails (nothing to look at yet) just does not match
    [ "$got" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$3: expected
$2
got
$got"
}

# The panel's visible flat buttons, "left top right bottom" each.
buttons() { probe children "${FORM[@]}" | awk -F'\t' '$1 == "TessaroFlatButton" { print $2 }'; }
# Waits up to 5 s until the visible buttons are exactly $1 (one per line).
expect_buttons() { expect_soon buttons "$1" "$2"; }

# Waits up to 5 s for the first group button, 80 wide at 10 711, and prints
# its bottom (its height follows the caption); fails without one.
first_group_bottom() {
  local i bottom
  for i in $(seq 1 50); do
    bottom=$(buttons | awk 'NR == 1 && $1 == 10 && $2 == 711 && $3 == 90 { print $4 }') || true
    [ -n "$bottom" ] && { echo "$bottom"; return 0; }
    sleep 0.1
  done
  fail "no first group button at 10 711: $(buttons)"
}

# "left top right bottom" of the configuration window's first visible control
# whose text is $1 (a check box, radio button, label or flat button).
config_control() {
  probe children "${CONFIG[@]}" | awk -F'\t' -v text="$1" '$3 == text { print $2; exit }'
}

# Waits up to 5 s for the configuration control with text $1.
wait_config_control() {
  local i
  for i in $(seq 1 50); do
    [ -n "$(config_control "$1" 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  fail "no control '$1' in the configuration window"
}

# Clicks a configuration control by its text: check boxes and radio buttons
# on their box, everything else in its middle.
click_config() {
  local l t r b
  read -r l t r b <<<"$(config_control "$1")"
  [ -n "$b" ] || fail "no control '$1' in the configuration window"
  case "${2:-middle}" in
    box) click $((l + 6)) $(((t + b) / 2)) ;;
    *) click $(((l + r) / 2)) $(((t + b) / 2)) ;;
  esac
}

# In the folder browser a command opened, chooses the folder of drive C:
# whose name begins with $1: the browser opens on My Computer with the drive
# in its second row.
browse_to_c_folder() {
  local l t r b
  probe wait "${BROWSER[@]}" 20 || fail "no folder browser"
  sleep 0.5
  read -r l t r b <<<"$(probe children "${BROWSER[@]}" | awk -F'\t' '$1 == "SysTreeView32" { print $2 }')"
  click $((l + 75)) $((t + 26))
  xdotool key Right
  sleep 0.3
  xdotool type "$1"
  sleep 0.3
  xdotool key Return
}
