#pragma once
// PanelStrips for the panel window's tests: keeps the lists it is given,
// logs every operation in order, and lets a test look at the panel at each
// call (on_call runs after the call is logged).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "panel/panel_strips.h"

namespace tessaro {

class PanelFakeStrips : public PanelStrips {
 public:
  explicit PanelFakeStrips(const StripContext& context) : context(context) {}

  void Clear() override {
    lists_.folders.clear();
    lists_.groups.clear();
    active_.reset();
    Log("Clear");
  }
  void SetLists(const StoredLists& lists) override {
    lists_ = lists;
    Log("SetLists");
  }
  void AddShellFolders() override { Log("AddShellFolders"); }
  void CreateAllLinks() override { Log("CreateAllLinks"); }
  // The stored group if it exists, else the last one.
  void RestoreActiveGroup() override {
    const auto count = static_cast<std::int32_t>(lists_.groups.size());
    if (count > 0)
      active_ =
          lists_.lastActiveGroup >= 0 && lists_.lastActiveGroup < count ? lists_.lastActiveGroup : count - 1;
    Log("RestoreActiveGroup");
  }
  void LayoutGroups() override { Log("LayoutGroups"); }
  void LayoutFolderButtons() override { Log("LayoutFolderButtons"); }
  void LayoutAllLinks() override { Log("LayoutAllLinks"); }

  bool IsFolder(const std::string& path) override { return folders.count(path) > 0; }
  bool AddUserFolder(const std::string& caption, const std::string& path) override {
    if (!ListHasRoom(lists_.folders.size())) return false;
    lists_.folders.push_back({caption, path});
    Log("AddUserFolder");
    return true;
  }
  LinkAppend AppendLinkToActiveGroup(const std::string& name, const std::string& path) override {
    if (!active_ || static_cast<std::size_t>(*active_) >= lists_.groups.size())
      return LinkAppend::kNoActiveGroup;
    std::vector<ListEntry>& links = lists_.groups[static_cast<std::size_t>(*active_)].links;
    if (!ListHasRoom(links.size())) return LinkAppend::kGroupFull;
    links.push_back({name, path});
    return LinkAppend::kAppended;
  }
  StoredLists Lists() const override { return lists_; }
  std::optional<std::int32_t> ActiveGroup() const override { return active_; }
  std::int32_t LastActiveGroup() const override { return lists_.lastActiveGroup; }

  // What the panel built the strips on; a test changes the metrics through it
  // as real strips would.
  StripContext context;
  std::vector<std::string> calls;
  // The paths that are folders.
  std::set<std::string> folders;
  std::function<void(const std::string& call)> on_call;

 private:
  void Log(const std::string& call) {
    calls.push_back(call);
    if (on_call) on_call(call);
  }

  StoredLists lists_;
  std::optional<std::int32_t> active_;
};

}  // namespace tessaro
