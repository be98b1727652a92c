#pragma once
// The panel's clipboard notes: the list of clipboard files with its current
// entry, the clipboard menu the tray icon opens, the header new files get,
// and the menu's commands (capture into a file, create, open in Notepad, with
// the associated program or the quick viewer, delete, save a copy). The
// panel window owns one and rebuilds it with every BuildPanel.

#include <functional>
#include <string>
#include <vector>

#include "common/base/ansi_codec.h"
#include "common/lang/lang.h"
#include "common/shell/shell.h"
#include "common/store/key_tree.h"
#include "common/store/panel_settings.h"
#include "common/ui/menu.h"
#include "common/ui/ui.h"
#include "panel/clipboard/clipboard_capture.h"
#include "panel/clipboard/clipboard_desktop.h"
#include "panel/clipboard/note_files.h"
#include "panel/strips/panel_host.h"

namespace tessaro {

// Everything the notes are built on; all of it outlives them.
struct ClipboardNotesContext {
  PanelHost& host;
  Ui& ui;
  Shell& shell;
  const TLang& lang;
  KeyTree& registry;  // the current user's tree: the stored file list
  const PanelSettings& settings;
  ClipboardDesktop& desktop;
  NoteFiles& files;
  const AnsiCodec& codec;
  ShellWindow panelWindow;  // owner of what the shell shows
};

class ClipboardNotes {
 public:
  // The radio group of the file entries.
  static constexpr int kFileGroup = 1;
  // Menu position of the first file entry (after Create new and a separator).
  static constexpr std::size_t kFirstFileEntry = 2;

  // Told after every capture that wrote a file: the file and what it saved.
  using CapturedEvent = std::function<void(const std::string& file, const CaptureOutcome& outcome)>;

  explicit ClipboardNotes(const ClipboardNotesContext& context);
  ClipboardNotes(const ClipboardNotes&) = delete;
  ClipboardNotes& operator=(const ClipboardNotes&) = delete;

  // Builds the menu afresh around the stored list, pruned of files missing
  // on a volume that is present, and stores the list again; the last file
  // becomes current and checked. A file entry shows the name as written
  // and holds it as its hint.
  void BuildClipboardMenu();
  // ClipboardHeader from the settings as they are now.
  void BuildClipboardHeader();
  // The tray icon's click: the menu at the cursor, Quick View greyed when no
  // viewer is registered.
  void IconTrClick();
  // The capture key: a capture into the current file; with no current file
  // the clipboard menu opens at `trayPoint`, the tray icon.
  void CaptureKeyPressed(Point trayPoint);
  void CaptureClipboardText();
  void set_on_captured(CapturedEvent handler) { onCaptured_ = std::move(handler); }

  const std::vector<std::string>& ClipboardFiles() const { return files_; }
  const std::string& CurrentClipboardFile() const { return current_; }
  MenuItem& ClipboardMenu() { return menu_; }
  const std::string& ClipboardHeader() const { return header_; }

 private:
  void ShowMenuAt(Point screenPoint);
  MenuItem& AddFileEntry(std::size_t position, const std::string& name);
  void ClipboardFileClick(MenuItem& item);
  void MICreatenewClick();
  void MINotepadClick();
  void MIEditClick();
  void miQuickViewClick();
  void MIClearcurrentfileClick();
  void MISavetextasClick();
  void Inform(const std::string& text);
  static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

  ClipboardNotesContext context_;
  std::vector<std::string> files_;
  std::string current_;
  std::string header_;
  MenuItem menu_;
  MenuItem* quickView_ = nullptr;
  CapturedEvent onCaptured_;
};

}  // namespace tessaro
