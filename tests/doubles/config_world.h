#pragma once
// The configuration window on the headless GUI, an in-memory store logged
// call by call, and the real English pack of the configuration program.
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

  HeadlessUi ui;
  MemoryKeyTree tree;
  RecordingKeyTree registry{tree};
  FakeLangSource langSource;
  Latin1Codec codec;
  ScriptedFolderBrowser folderBrowser;
  FsFileSearch fileSearch;
  // The folder of cf_eng.lng.
  std::string programDir = TESSARO_SOURCE_DIR "/lang/";
  // As config.exe starts it: three pages wait for CompletePages.
  bool pagesAfterShow = false;
  // "product version" for each about box shown.
  std::vector<std::string> aboutShown;
  std::unique_ptr<TFormConfig> config;
};

}  // namespace tessaro
