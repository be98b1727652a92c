#pragma once
// A headless panel for strip tests: a form, a host that logs the panel
// commands, metrics, panel defaults, a small language pack, a fake shell and
// a fake file system, wired into one StripEnv.
//
//   StripsWorld world;
//   TFlatButList links(world.env);
//   links.AddLink("Editor", "C:\\editor.exe");

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/lang/lang.h"
#include "common/shell/shell.h"
#include "common/store/panel_settings.h"
#include "panel/strips/flat_but_env.h"
#include "tests/doubles/fake_lang_source.h"
#include "tests/doubles/latin1_codec.h"
#include "tests/doubles/shell_fake_platform.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {

// Logs "save", "build", "show", "properties <path>" and "limit" in call order.
class StripsHost : public PanelHost {
 public:
  Form& PanelForm() override { return *form; }
  void SaveLists() override {
    log.push_back("save");
    if (on_save) on_save();
  }
  void BuildPanel() override {
    log.push_back("build");
    if (on_build) on_build();
  }
  void FormShow() override { log.push_back("show"); }
  void ShowItemProperties(const std::string& path) override { log.push_back("properties " + path); }
  void TellButtonLimit() override { log.push_back("limit"); }

  std::unique_ptr<Form> form;
  std::vector<std::string> log;
  std::function<void()> on_save;
  std::function<void()> on_build;
};

class StripsFileSystem : public LinkPathProbe {
 public:
  bool IsFolder(const std::string& path) override { return folders.count(path) > 0; }
  LinkTargetStamp Stamp(const std::string& path) override {
    if (folders.count(path) > 0) return {.writeTime = 0, .iconLocation = {}, .folder = true};
    const auto found = stamps.find(path);
    return found == stamps.end() ? LinkTargetStamp{} : found->second;
  }
  std::set<std::string> folders;
  std::map<std::string, LinkTargetStamp> stamps;  // paths not listed: all zero
};

class StripsWorld {
 public:
  // A bottom-docked panel 1024 wide and 38 high at top 700, as a rebuild
  // leaves it with the defaults; Folder1 is 13 x 13.
  StripsWorld();

  HeadlessUi ui;
  StripsHost host;
  StripMetrics metrics;
  PanelSettings settings = PanelDefaults();
  FakeLangSource registry;
  Latin1Codec codec;
  TLang lang{registry, codec};
  ShellFakePlatform platform;
  Shell shell{platform, ui.dialogs(), "Tessaro"};
  StripsFileSystem files;
  std::unique_ptr<Bitmap> folder1;
  StripEnv env{ui, host, metrics, settings, lang, shell, files};
};

}  // namespace tessaro
