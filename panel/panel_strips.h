#pragma once
// The panel window's view of its button strips: the folder strip and the
// group strip with the groups' link strips. BuildPanel drives them through
// these operations in its fixed order; the strips do the work.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/lang/lang.h"
#include "common/shell/shell.h"
#include "common/store/key_tree.h"
#include "common/store/panel_settings.h"
#include "common/store/stored_lists.h"
#include "common/ui/bitmap.h"
#include "common/ui/ui.h"
#include "panel/strips/panel_host.h"
#include "panel/strips/strip_metrics.h"

namespace tessaro {

// What became of a link for the active group.
enum class LinkAppend { kAppended, kNoActiveGroup, kGroupFull };

class PanelStrips {
 public:
  virtual ~PanelStrips() = default;

  // Destroys every button of both strips and empties their lists.
  virtual void Clear() = 0;
  // Takes the lists the store's list loader read: creates the group buttons
  // with their (still empty) link strips' lists and the folder strip's user
  // folder list, and takes lastActiveGroup. No folder or link button yet.
  virtual void SetLists(const StoredLists& lists) = 0;
  // Creates the folder buttons: the enabled shell folders, then the user folders.
  virtual void AddShellFolders() = 0;
  // Creates the link buttons now, or starts the delayed creation.
  virtual void CreateAllLinks() = 0;
  // Activates the group numbered LastActiveGroup, else the last group.
  virtual void RestoreActiveGroup() = 0;
  virtual void LayoutGroups() = 0;
  virtual void LayoutFolderButtons() = 0;
  virtual void LayoutAllLinks() = 0;

  // Dropped files and folders.
  virtual bool IsFolder(const std::string& path) = 0;
  // Appends a user folder and makes its button; false, and nothing appended,
  // when the folder list already holds kMaxListEntries folders.
  virtual bool AddUserFolder(const std::string& caption, const std::string& path) = 0;
  // Appends a link to the active group's lists only (CreateAllLinks makes its
  // button, in step with the lists); nothing is appended when no group is
  // active or it already holds kMaxListEntries links.
  virtual LinkAppend AppendLinkToActiveGroup(const std::string& name, const std::string& path) = 0;

  // The lists as the strips hold them now, for the panel's full save.
  virtual StoredLists Lists() const = 0;
  // The active group's number, when a group is active.
  virtual std::optional<std::int32_t> ActiveGroup() const = 0;
  // The group number a rebuild restores (kept across Clear).
  virtual std::int32_t LastActiveGroup() const = 0;
};

// Everything the strips are built on; all of it outlives the strips.
struct StripContext {
  PanelHost& host;
  Ui& ui;
  Shell& shell;
  const TLang& lang;
  KeyTree& registry;  // the current user's tree (the shell folders' key)
  const PanelSettings& settings;
  StripMetrics& metrics;
  const Bitmap& folder1Bitmap;  // "Folder1", the picture of folder links
  ShellWindow panelWindow;      // the panel window as the shell's owner window
};

using StripFactory = std::function<std::unique_ptr<PanelStrips>(const StripContext& context)>;

}  // namespace tessaro
