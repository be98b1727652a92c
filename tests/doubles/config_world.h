#pragma once
// The configuration window on the headless GUI, an in-memory store logged
// call by call, and the real English pack of the configuration program. The
// GUI notes on which form each control was made, so a test can look at the
// layout of a page as a whole.
//
//   ConfigWorld world;
//   world.tree.SetText("Appearance", "PanelTop", "1");
//   TFormConfig& config = world.Start();

#include <memory>
#include <string>
#include <vector>

#include "config/form_config.h"
#include "tests/doubles/controls_folder_browser.h"
#include "tests/doubles/controls_fs_search.h"
#include "tests/doubles/fake_lang_source.h"
#include "tests/doubles/latin1_codec.h"
#include "tests/doubles/memory_key_tree.h"
#include "tests/doubles/recording_key_tree.h"
#include "tests/doubles/ui_headless.h"

namespace tessaro {

// The headless GUI, noting the form every control and child form is made on.
class PlacingUi : public HeadlessUi {
 public:
  struct Placed {
    Control* control;
    Form* parent;
  };

  std::unique_ptr<Form> CreateForm(const FormArgs& args) override {
    std::unique_ptr<Form> form = HeadlessUi::CreateForm(args);
    if (args.parent) placed.push_back({form.get(), args.parent});
    return form;
  }
  void AttachSystemPeer(Control& control, Form& parent) override {
    placed.push_back({&control, &parent});
    HeadlessUi::AttachSystemPeer(control, parent);
  }

  // The controls made on parent, in the order they were made.
  std::vector<Control*> ControlsOn(const Form& parent) const {
    std::vector<Control*> controls;
    for (const Placed& p : placed) {
      if (p.parent == &parent) controls.push_back(p.control);
    }
    return controls;
  }

  std::vector<Placed> placed;

 protected:
  std::unique_ptr<FlatButton> NewFlatButton(Form& parent, const FlatButtonSetup& setup) override {
    std::unique_ptr<FlatButton> button = HeadlessUi::NewFlatButton(parent, setup);
    placed.push_back({button.get(), &parent});
    return button;
  }
};

struct ConfigWorld {
  // Makes the window and runs its start-up.
  TFormConfig& Start(bool aboutRequested = false) {
    config = std::make_unique<TFormConfig>(ConfigPlatform{
        .ui = ui,
        .registry = registry,
        .langSource = langSource,
        .codec = codec,
        .folderBrowser = folderBrowser,
        .fileSearch = fileSearch,
        .windowOf = [](const Form&) { return ShellWindow{0x1234}; },
        .programDir = programDir,
        .aboutRequested = aboutRequested,
        .pagesAfterShow = pagesAfterShow,
        .showAbout = [this](
                         const std::string& productName,
                         const std::string& version) { aboutShown.push_back(productName + " " + version); },
    });
    return *config;
  }

  PlacingUi ui;
  MemoryKeyTree tree;
  RecordingKeyTree registry{tree};
  FakeLangSource langSource;
  Latin1Codec codec;
  ScriptedFolderBrowser folderBrowser;
  FsFileSearch fileSearch;
  // The folder of cf_eng.lng.
  std::string programDir = TESSARO_SOURCE_DIR "/lang/";
  // As config.exe starts it: three pages wait until first shown.
  bool pagesAfterShow = false;
  // "product version" for each about box shown.
  std::vector<std::string> aboutShown;
  std::unique_ptr<TFormConfig> config;
};

}  // namespace tessaro
