#!/usr/bin/env bash
# German chosen in the registry: the delivered German packs hold every entry
# of the English ones as Windows-1252 text; the configuration program shows
# German captions on every page, in a button's hint and in its input box; the
# panel shows the German tray tooltip and group prompts and opens its popup
# menu (another process cannot read a menu's items under Wine: the Wine test
# PanelGermanMenuWineTest reads them inside a panel built on the same pack).
# Texts are compared exactly, umlauts included (winprobe prints UTF-8).
source "$(dirname "$0")/lib.sh"

# A pack's entry names in order, and the text of one entry.
pack_names() { tr -d '\r' <"$1" | grep -a -o '^[^;[][^=]*='; }
pack_value() { tr -d '\r' <"$1" | awk -v name="$2=" 'index($0, name) == 1 { print substr($0, length(name) + 1); exit }'; }
for program in ts cf; do
  english=$DIST_DIR/${program}_eng.lng
  german=$DIST_DIR/${program}_deu.lng
  [ -f "$german" ] || fail "no ${program}_deu.lng beside the programs"
  [ "$(pack_names "$english")" = "$(pack_names "$german")" ] || fail "${program}_deu.lng: other entries than ${program}_eng.lng"
  for name in Program I0 M0; do
    expect_eq "$(pack_value "$german" "$name")" "$(pack_value "$english" "$name")" "${program}_deu.lng $name"
  done
  expect_eq "$(pack_value "$german" Language)" "Deutsch" "${program}_deu.lng Language"
  empty=$(tr -d '\r' <"$german" | grep -a -c -E '^[IM][0-9]+=$' || true)
  expect_eq "$empty" "0" "${program}_deu.lng: empty entries"
  # Umlauts as single Windows-1252 bytes, not UTF-8; CR LF like the English packs.
  iconv -f UTF-8 -t UTF-8 "$german" >/dev/null 2>&1 && fail "${program}_deu.lng is not Windows-1252 text"
  iconv -f WINDOWS-1252 -t UTF-8 "$german" >/dev/null || fail "${program}_deu.lng has bytes Windows-1252 lacks"
  expect_eq "$(grep -a -c $'\r$' "$german")" "$(wc -l <"$german")" "${program}_deu.lng lines ending in CR LF"
done

reset_plain_store
choose_german() { # key pack
  reg_cmd add "$TS_KEY\\$1" /ve /t REG_SZ /d Deutsch /f >/dev/null
  reg_cmd add "$TS_KEY\\$1" /v Deutsch /t REG_SZ /d "$2" /f >/dev/null
}
choose_german Languages ts_deu.lng
choose_german LangConfig cf_deu.lng

# The configuration window, found by its German caption.
CONFIG=(TessaroForm "Tessaro-Einstellungen")
# Its input boxes carry the same caption (the panel's boxes come later).
BOX=("#32770" "Tessaro-Einstellungen")
# The captions of the window's visible controls, sorted (edits hold values).
captions() { probe children "${CONFIG[@]}" | awk -F'\t' '$1 != "Edit" && $3 != "" { print $3 }' | LC_ALL=C sort; }
# Waits until the page shows exactly these captions besides the bar and the two buttons
# (a move button's caption is its arrow in the Marlett font: "5" up, "6" down).
expect_page() {
  local expected
  expected=$(printf '%s\n' Darstellung Ordner Symbole Ablage Info Anwenden Schließen "$@" | LC_ALL=C sort)
  expect_soon captions "$expected" "captions of the page $1"
}
hint_of() {
  local l t r b
  read -r l t r b <<<"$(config_control "$1")"
  [ -n "$b" ] || fail "no control '$1' for its hint"
  xdotool mousemove $((l + 2)) $((t + 2)) mousemove $(((l + r) / 2)) $(((t + b) / 2))
  probe tip 5 || fail "no hint over '$1'"
}

start_program "$DIST_DIR/config.exe"
config_pid=${E2E_PIDS[-1]}
probe wait "${CONFIG[@]}" 30 || fail "no configuration window with the German caption"
wait_config_control Anwenden
expect_page Darstellung " Position " Oben Unten " Hintergrundbild " Keines Hintergrundfarbe 3D-Rahmen Wählen \
  " Schaltflächen " "Schriftart der Menüschaltflächen" "Schriftart der Gruppenschaltflächen" "Feste Breite" \
  Gruppenbreite: "Bei Mausbewegung einblenden" "Immer im Vordergrund" "Automatisch ausblenden:" ms
[ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/german_appearance.png"

click_config Ordner
expect_page Ordner "Ordner hinzufügen" "Ordner entfernen" Ändern "Laufwerk A:" "Laufwerk B:" Startmenü Desktop \
  Favoriten Dokumente Zuletzt Vorlagen Ordneraktion: öffnen erkunden 5 6
[ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/german_folders.png"

click_config Ablage
expect_page Zwischenablage " Kopfzeile der Textdatei " "Kopfzeile in Datei schreiben" \
  "Zeitstempel in Datei schreiben" "Zeichen der Kopfzeile:" Trennzeichen: "Länge der Kopfzeile:" Titel: \
  "Maximale Textgröße:" "Tastenkürzel zum Speichern:" "Neue Dateien als Unicode (UTF-8) speichern" \
  "Nach jedem Speichern eine Sprechblase zeigen"
[ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/german_clipboard.png"

click_config Symbole
expect_page Symbole + - Ändern "Link hinzufügen" "Link löschen" Ändern Größe: "Symbole verzögert laden" "Pause, ms:" \
  5 6 5 6
[ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/german_icons.png"
expect_eq "$(hint_of +)" "Gruppe hinzufügen" "hint of the + button"

# The new group's input box: the German prompt; Cancel adds nothing.
click_config +
probe wait "${BOX[@]}" 10 || fail "no input box for a new group"
expect_soon box_texts "Geben Sie einen Namen für die neue Gruppe ein:" "prompt for a new group"
click_box_button Cancel
box_gone "Cancel on the new group's box"

click_config Schließen
wait_exit "$config_pid" 20 || fail "config.exe did not end on Schließen"

# The panel: its tray tooltip, its popup menu and its group prompts.
BOX=("#32770" Tessaro)
start_program "$DIST_DIR/tessaro.exe"
wait_panel
probe wait TessaroTrayWindow '*' 10 || fail "no tray icon window"
sleep 1  # the icon is in the notification area a moment after its window exists
xdotool mousemove 1012 757 mousemove 1013 758
expect_eq "$(probe tip 5)" "Tessaro: Hier klicken, um die Zwischenablage zu speichern" "tray tooltip"

# Moving off the icon hides the tooltip, which covers the panel's right end.
click 5 729
panel_rect() { probe rect "${FORM[@]}"; }
expect_soon panel_rect "0 710 1024 748" "the panel opened by a click"
xdotool mousemove 1000 740 click 3
probe menu 5 >/dev/null || fail "no popup menu after a right click"
xdotool key Escape
probe gone "#32768" "*" 5 || fail "the popup menu stayed open"

# The first group's menu: Neue Gruppe..., separator, Umbenennen "Programs", Löschen "Programs".
group_menu() {
  local bottom
  bottom=$(first_group_bottom)
  click 50 $(((711 + bottom) / 2)) 3
  probe menu 5 >/dev/null || fail "no group menu"
  sleep 0.3  # the menu takes the keyboard a moment after it shows
}
group_menu
xdotool key Down Down Return
probe wait "${BOX[@]}" 10 || fail "no rename box"
expect_soon box_texts 'Neuer Name für die Gruppe "Programs"' "rename prompt"
click_box_button Cancel
box_gone "Cancel on the rename box"

group_menu
xdotool key Down Down Down Return
probe wait "${BOX[@]}" 10 || fail "no delete question"
expect_soon box_texts 'Löschen der Gruppe "Programs"?' "delete question"
click_box_button "&No"
box_gone "No on the delete question"
expect_eq "$(reg_value "$TS_KEY\\Groups\\Group1" Name)" "Programs" "the group after No"

probe close "${FORM[@]}"
probe gone "${FORM[@]}" 20 || fail "the panel did not close"
echo "german: ok"
