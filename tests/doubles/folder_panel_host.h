#pragma once
// A panel host for folder strip tests (native and Wine): a form made by the
// given GUI layer, and counters for the panel commands.

#include <memory>
#include <string>

#include "common/ui/ui.h"
#include "panel/strips/link_path_probe.h"
#include "panel/strips/panel_host.h"

namespace tessaro {

class FolderPanelHost : public PanelHost {
 public:
  explicit FolderPanelHost(Ui& ui) : form_(ui.CreateForm({.caption = "Tessaro", .left = 0, .top = 700})) {}
  Form& PanelForm() override { return *form_; }
  void SaveLists() override { ++saves; }
  void BuildPanel() override { ++builds; }
  void FormShow() override { ++form_shows; }
  void ShowItemProperties(const std::string&) override {}

  int saves = 0;
  int builds = 0;
  int form_shows = 0;

 private:
  std::unique_ptr<Form> form_;
};

// Folder strips never ask it.
class FolderNoProbe : public LinkPathProbe {
 public:
  bool IsFolder(const std::string&) override { return false; }
};

}  // namespace tessaro
